# Sourced by the Windows checks: one line per check, and the status to exit with.
failed=0
check() { # description, then the command that must succeed
    local description=$1
    shift
    if "$@"; then
        echo "ok      $description"
    else
        echo "FAILED  $description"
        failed=1
    fi
}
