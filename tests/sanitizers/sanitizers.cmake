# The run-time options of the sanitized build (ZARNU_SANITIZE), given to every
# test through its environment, so that a plain ctest in build-sanitize/ runs
# exactly what scripts/test-sanitized runs. The suppression files hold faults
# inside system libraries only, each with its reason.
set(dir ${CMAKE_CURRENT_LIST_DIR})
set(ZARNU_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1:suppressions=${dir}/asan.supp"
    "LSAN_OPTIONS=suppressions=${dir}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${dir}/ubsan.supp")
unset(dir)
