# Set-up, build, run and test in one place.  Each target installs the Debian
# packages it needs when they are missing (as root; otherwise it prints the
# command to run), configures once and builds incrementally.

BUILD    ?= build
SANBUILD ?= build-sanitize
JOBS     ?= $(shell nproc)

PACKAGES := cmake make g++ qt6-base-dev qt6-base-dev-tools fonts-liberation2 \
            libbenchmark-dev hyperfine desktop-file-utils appstream dpkg-dev file


.PHONY: all deps build run test bench soak pictures windows package clean

all: build

# Installs what is missing; a second run finds nothing to do.
deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:" $$missing; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run:  sudo apt-get install -y" $$missing; exit 1; \
	  fi; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/forms/verdolin

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/bench_engine
	./$(BUILD)/bench/brain_run

# Draws every picture under resources/ anew (the game's build never needs it).
pictures: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/artwork resources
	cmake --build $(BUILD) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshots --help-pictures resources
	cmake --build $(BUILD) -j $(JOBS)

# Renders every window to PNG files under $(BUILD)/windows, to look at.
windows: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshots --windows $(BUILD)/windows

clean:
	rm -rf $(BUILD) $(SANBUILD)
