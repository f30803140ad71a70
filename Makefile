# Two commands do all set-up on a fresh Debian machine:
#   make run    install what is missing, build, start the game
#   make test   install what is missing, build, run every test (also under sanitizers)

PACKAGES := cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
            libsdl2-mixer-dev libbox2d-dev libsqlite3-dev fonts-dejavu-core \
            googletest libgtest-dev libbenchmark-dev
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
HEADLESS_ENV := SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0

.PHONY: all build run test test-fast test-asan bench deps clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; \
	  elif command -v sudo >/dev/null 2>&1; then SUDO="sudo"; \
	  else echo "error: missing packages:$$missing (run as root or install sudo)"; exit 1; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing >/dev/null \
	    || { echo "error: could not install:$$missing"; exit 1; }; \
	fi

build/CMakeCache.txt:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS)

run: build
	./build/tornelo

build-asan/CMakeCache.txt:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTORNELO_SANITIZE=ON >/dev/null

test-asan: deps build-asan/CMakeCache.txt
	cmake --build build-asan -j $(JOBS)
	cd build-asan && $(HEADLESS_ENV) ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

test-fast: build
	cd build && $(HEADLESS_ENV) ctest --output-on-failure -j $(JOBS)

# The sanitizer run first, the plain run last, so the closing line is ctest's summary of the plain build.
test: test-asan test-fast

bench: build
	@for b in build/bench_*; do [ -x "$$b" ] && $(HEADLESS_ENV) $$b; done

clean:
	rm -rf build build-asan
