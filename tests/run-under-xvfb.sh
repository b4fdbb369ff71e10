#!/bin/sh
# Runs a program on a virtual X display. Fails, saying why, when Xvfb is not installed: a
# front-end test that cannot run has not passed.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing: install the Debian package xvfb" >&2
  exit 1
fi
# The GL driver and SDL's D-Bus link leave allocations at exit that the leak checker cannot even
# name once the driver is unloaded; programs with a window are checked for everything else, and
# the renderer's own code for leaks too, in the headless tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
# The test machines have no sound card: OpenAL Soft's null output gives the game a working device
# that plays to nowhere, so a windowed run logs no fallback warning (tests/engine/audio/openal
# checks the fallback itself). A caller's own choice of driver stands.
ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
export ALSOFT_DRIVERS
# SDL warns without a runtime folder; give it a private one under the tests' temporary folder.
runtime="${SIDESTEP_TEST_TMP:-/tmp}/xdg-runtime-$$"
mkdir -p "$runtime" && chmod 700 "$runtime"
XDG_RUNTIME_DIR="$runtime" xvfb-run -a -s "-screen 0 1280x720x24" "$@"
status=$?
rm -rf "$runtime"
exit $status
