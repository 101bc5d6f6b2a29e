# The set-up every tool over the tear-layer model shares: the project's own
# compiler settings and its calc/, fluorescein/ and guide/ libraries (with the
# photographs' names), built from source.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui)

add_compile_options(-Wall -Wextra -Wpedantic -Werror)
add_compile_definitions(QT_NO_CAST_FROM_ASCII)

set(project_root ${CMAKE_CURRENT_LIST_DIR}/..)
add_subdirectory(${project_root}/calc calc)
target_include_directories(zarnu_calc PUBLIC ${project_root})
add_subdirectory(${project_root}/pictures pictures)
add_subdirectory(${project_root}/fluorescein fluorescein)
add_subdirectory(${project_root}/guide guide)
