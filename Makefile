# Entry points for people and CI. Everything else lives in CMake.
BUILD      ?= build
SANBUILD   ?= build-sanitize
FUZZBUILD  ?= build-fuzz
BENCHBUILD ?= build-bench
# The browser's build: its CMake tree, and the folder the page is served from.
WEBBUILD   ?= $(BUILD)/web-motor
WEBOUT     ?= $(BUILD)/web
WEBPORT    ?= 8023
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=
# What an installed Trazalia is made of; the tests are built by `make test` alone.
PROGRAMS   = trazalia trazalia-script trazalia_carpetas
PREFIX     ?=
# A compiler cache, where the machine has one: a build in a fresh clone or another build
# directory (CI, the sanitizer build) then compiles only what changed. Paths are hashed relative
# to the clone, so two clones share their objects.
CCACHE     := $(shell command -v ccache 2>/dev/null)
LAUNCHER   := $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE) -DCMAKE_C_COMPILER_LAUNCHER=$(CCACHE))
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

.PHONY: run test build configure programs deps test-sanitize fuzz bench install package clean \
        web web-motor web-run

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target trazalia trazalia_carpetas
	./$(BUILD)/bin/trazalia

# The driver compiled for the browser is built first: its run of every transcript is one of the
# tests.
test: web-motor build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAZALIA_GUI=ON $(LAUNCHER) $(CMAKE_FLAGS)

programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

deps:
	@scripts/dependencias.sh build

test-sanitize:
	@scripts/dependencias.sh build sanitize
	cmake -S . -B $(SANBUILD) -DCMAKE_BUILD_TYPE=Debug -DTRAZALIA_SANITIZE=ON -DTRAZALIA_GUI=ON $(LAUNCHER) $(CMAKE_FLAGS)
	cmake --build $(SANBUILD) -j $(JOBS)
	cd $(SANBUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

fuzz:
	@scripts/dependencias.sh build fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZBUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTRAZALIA_FUZZ=ON -DTRAZALIA_GUI=OFF -DTRAZALIA_TESTS=OFF $(LAUNCHER) $(CMAKE_FLAGS)
	cmake --build $(FUZZBUILD) -j $(JOBS)
	fuzz/ejecutar.sh $(FUZZBUILD) $(FUZZ_SECONDS)

bench:
	@scripts/dependencias.sh build bench
	cmake -S . -B $(BENCHBUILD) -DCMAKE_BUILD_TYPE=Release -DTRAZALIA_BENCH=ON \
	  -DTRAZALIA_TESTS=OFF $(LAUNCHER) $(CMAKE_FLAGS)
	cmake --build $(BENCHBUILD) -j $(JOBS)
	TRAZALIA_WEB_DIR=$(WEBOUT) bench/ejecutar.sh $(BENCHBUILD)

# Under /usr/local unless PREFIX says otherwise; DESTDIR works as usual.
install: programs
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

# A Debian package in $(BUILD), installing under /usr.
package: programs
	@scripts/dependencias.sh build package
	cd $(BUILD) && cpack -G DEB

# The engine, the driver and the page's interface as WebAssembly (cmake/wasm32-wasi.cmake), then
# the page itself where its builder is there.
web: web-motor
	@if [ -f scripts/pagina_web.py ]; then python3 scripts/pagina_web.py $(WEBOUT); fi

web-motor:
	@scripts/dependencias.sh web
	cmake -S . -B $(WEBBUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/wasm32-wasi.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DTRAZALIA_WEB=ON \
	  -DTRAZALIA_ZLIB_FUENTES=$$(scripts/zlib_web.sh $(BUILD)/web-zlib) $(LAUNCHER)
	cmake --build $(WEBBUILD) -j $(JOBS) --target trazalia trazalia-script
	mkdir -p $(WEBOUT)
	cp $(WEBBUILD)/bin/trazalia.wasm $(WEBBUILD)/bin/trazalia-script.wasm $(WEBOUT)/
	@echo "trazalia.wasm: $$(stat -c %s $(WEBOUT)/trazalia.wasm) bytes"

web-run: web
	@echo "Trazalia en el navegador: http://127.0.0.1:$(WEBPORT)/"
	cd $(WEBOUT) && python3 -m http.server --bind 127.0.0.1 $(WEBPORT)

clean:
	rm -rf $(BUILD) $(SANBUILD) $(FUZZBUILD) $(BENCHBUILD)
