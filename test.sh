#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# normal build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
ZELVANO_PRUEBAS=1 source scripts/setup.sh

# Window tests run on Qt's offscreen platform: no display is needed.
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
jobs=$(nproc)

# A locale whose decimal separator is a comma, built in the build tree (no
# root needed), so the tests can show that readouts ignore the user's locale.
export ZELVANO_LOCPATH="$PWD/build/locales"
if [ ! -d "$ZELVANO_LOCPATH/es_ES.UTF-8" ]; then
  mkdir -p "$ZELVANO_LOCPATH"
  localedef -i es_ES -f UTF-8 "$ZELVANO_LOCPATH/es_ES.UTF-8" >/dev/null 2>&1 || true
fi

# CI treats every warning as an error.
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
# A compiler cache, where the machine has one, makes rebuilds cheap.
launcher=""
if command -v ccache >/dev/null; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi

# The normal stage also runs zelvano-web's page in headless chromium (the
# "browser" test); the sanitizer builds leave it out.
echo "== Build and test =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DZELVANO_BENCH=ON \
  -DZELVANO_WERROR=$werror $launcher >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# Every generator must build, not only Ninja: a Makefiles build of the
# generated files that need no compiler (Ninja makes an output's folder,
# Make does not), which takes a second.
echo "== Generated files under Unix Makefiles =="
cmake -S . -B build-make -G "Unix Makefiles" -DBUILD_TESTING=OFF >/dev/null
cmake --build build-make --target zelvano_qm zelvano_manuales >/dev/null

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer =="
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVANO_SANITIZE=ON -DBUILD_TESTING=ON \
  -DZELVANO_BENCH=OFF -DZELVANO_WERROR=$werror -DZELVANO_SOAK_SECONDS=60 $launcher >/dev/null
cmake --build build-san -j "$jobs"
# Leaks inside the system's font and GL libraries are not ours to fix.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-san --output-on-failure -j "$jobs"

echo "== The tests that use threads, with ThreadSanitizer =="
# Many sessions at once, the worker pool the distance map and the web server
# share, and the server's tests and soak: only what starts threads, so that
# the build and the run stay short. Qt and GLib are not built for the checker (their own
# threads are suppressed), and the tests that start programs are left out:
# a child started by Qt shares the parent's memory until it runs the
# program, and that confuses the checker's record of locks.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVANO_TSAN=ON -DBUILD_TESTING=ON \
  -DZELVANO_BENCH=OFF -DZELVANO_WERROR=$werror $launcher >/dev/null
cmake --build build-tsan -j "$jobs" --target zelvano_unit_tests zelvano_web_tests zelvano_web_soak
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp"
./build-tsan/zelvano_unit_tests --gtest_filter='SesionesIndependientes.*:SesionMapaTest.*:PoolDeHilos.*' --gtest_brief=1
QT_QPA_PLATFORM=offscreen ./build-tsan/zelvano_web_tests --gtest_brief=1 \
  --gtest_filter='-ProgramaWeb.*:OpcionesWeb*:Tls*:OpcionesTls.*'
QT_QPA_PLATFORM=offscreen ./build-tsan/zelvano_web_soak --segundos 20
unset TSAN_OPTIONS

echo "== Fuzzing =="
# libFuzzer comes with clang: a small clang build of the fuzz targets alone,
# each run for a short while from its seed corpus (the corpora themselves ran
# as tests above). What it finds goes to build-fuzz/, not to the repository.
if command -v clang++ >/dev/null; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DBUILD_TESTING=OFF -DZELVANO_FUZZ=ON -DZELVANO_WERROR=$werror $launcher >/dev/null
  for corpus in tests/fuzz/corpus/*/; do
    nombre=$(basename "$corpus")
    cmake --build build-fuzz -j "$jobs" --target "${nombre}_fuzz"
    mkdir -p "build-fuzz/corpus/$nombre"
    if ! "./build-fuzz/${nombre}_fuzz" "build-fuzz/corpus/$nombre" "$corpus" -max_total_time="${ZELVANO_FUZZ_SEGUNDOS:-20}" \
        -artifact_prefix=build-fuzz/ >"build-fuzz/$nombre.log" 2>&1; then
      tail -n 40 "build-fuzz/$nombre.log"
      exit 1
    fi
    echo "$nombre: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "build-fuzz/$nombre.log")"
  done
else
  echo "clang++ is missing: the fuzzers did not run (their corpora did)"
fi

echo "== Benchmark smoke run =="
./build/zelvano_bench --benchmark_min_time=0.01 --benchmark_filter='Euclidea' >/dev/null
# A small class for a few seconds against zelvano-web: fails if a simulated
# student is disconnected or never updated.
./build/zelvano_aula_bench --clientes 10 --segundos 3 >/dev/null
# The same class straight and through nginx (skipped, 77, without nginx).
/usr/bin/python3 bench/aula/through_nginx.py build/zelvano-web build/zelvano_aula_bench dist/nginx/zelvano.conf \
  --clientes 10 --segundos 2 >/dev/null || [ $? = 77 ]
echo "All tests passed."
