# Set-up, build, run and test in one place.  Each target installs the Debian
# packages it needs when they are missing (as root; otherwise it prints the
# command to run), configures once and builds incrementally.

BUILD    ?= build
SANBUILD ?= build-sanitize
JOBS     ?= $(shell nproc)

# The faces the East Asian languages' words are drawn in (look/fonts.cpp),
# by the code of the language that needs each: Japanese, Korean, Chinese
# (Simplified and Traditional).  They are large, so `make run` installs only
# those the desktop's languages need (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as
# the game reads them); `make test` installs them all, as it tests every
# language, and the package recommends them.
EAST_ASIAN_FONTS := ja:fonts-ipafont-gothic ko:fonts-baekmuk zh:fonts-arphic-uming
DESKTOP_LANGUAGES := $(subst :, ,$(LANGUAGE)) $(LC_ALL) $(LC_MESSAGES) $(LANG)
font_of = $(word 2,$(subst :, ,$(1)))
DESKTOP_FONTS := $(foreach f,$(EAST_ASIAN_FONTS),\
                   $(if $(filter $(word 1,$(subst :, ,$(f)))%,$(DESKTOP_LANGUAGES)),$(call font_of,$(f))))

# The Debian packages, one list per purpose.  `make run` and `make build`
# install the first list alone; `make test`, `make bench` and `make package`
# add their own to it.
#
# Building and running the game: the compiler, CMake, Debian's build flags
# (dpkg-dev), Qt's development packages, the xcb library through which the
# windows ask an X11 window manager for their frames (found by pkgconf), the
# fonts that stand in for the designed faces (and DejaVu Sans, which draws
# the Arabic and Persian letters in their boxes), Qt's
# translation tools (CMake's LinguistTools, lupdate, lrelease and lconvert)
# and Qt's own texts in every
# language (its menus in Russian), gettext, whose msgfmt merges the
# translations into the desktop entry and the metainfo, and appstream,
# which gives msgfmt the metainfo's rules (metainfo.its, keywords too).
RUN_PACKAGES := cmake make g++ dpkg-dev pkgconf libxcb1-dev qt6-base-dev qt6-base-dev-tools \
                fonts-liberation2 fonts-dejavu-core qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext appstream \
                $(DESKTOP_FONTS)
# The Debian package: cpack works out its dependencies with dpkg-shlibdeps,
# which needs file.
PACKAGE_PACKAGES := file
# The tests: the package test (the package, then desktop-file-utils,
# appstream, man-db, lintian and hardening-check from devscripts), the
# desktop themes, and private X servers with a window manager, a session
# bus and the accessibility bus a screen reader listens on, and the screen
# reader itself (orca); a Wayland compositor (weston) and Qt's Wayland
# platform; python3 runs the desktop games, which press keys through the X
# and XTEST libraries that come with xdotool, on keyboard layouts that
# setxkbmap (x11-xkb-utils) sets; and the East Asian faces, as every
# language is tested.
TEST_PACKAGES := $(PACKAGE_PACKAGES) desktop-file-utils appstream man-db lintian devscripts \
                 qt6-gtk-platformtheme xvfb openbox x11-utils x11-xkb-utils xdotool dbus-daemon at-spi2-core python3 python3-pyatspi \
                 orca weston qt6-wayland $(foreach f,$(EAST_ASIAN_FONTS),$(call font_of,$(f)))
# The benchmarks: Google Benchmark for the engine's, valgrind to count
# instructions, xvfb-run (with xauth) for start-up on an X server.
BENCH_PACKAGES := libbenchmark-dev valgrind xvfb xauth

# What `deps` installs: the run set and the sets of the goals asked for.
wants = $(filter $(1),$(MAKECMDGOALS))
NEEDED := $(RUN_PACKAGES) \
          $(if $(call wants,test test-sanitize test-speech-repeat soak),$(TEST_PACKAGES)) \
          $(if $(call wants,bench),$(BENCH_PACKAGES)) \
          $(if $(call wants,package),$(PACKAGE_PACKAGES))

.PHONY: all deps build run test test-sanitize test-speech-repeat bench soak pictures windows translations package format fresh-test clean

all: build

# Installs what is missing; a second run finds nothing to do.
deps:
	@missing=$$(for p in $(sort $(NEEDED)); do \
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

# The main build is made as Debian builds its packages: no CMake build type,
# the compiler and linker flags of dpkg-buildflags (-O2 -g, stack protector,
# fortified functions, read-only relocations) with every hardening feature
# (immediate binding too).  So `make test` proves a distribution's build,
# and `make package` packs a hardened program that the package test holds
# to that.
DEBFLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=None \
	  -DCMAKE_CXX_FLAGS="$$($(DEBFLAGS) CPPFLAGS) $$($(DEBFLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEBFLAGS) LDFLAGS)" \
	  -DVERDOLIN_WERROR=ON -DVERDOLIN_STRICT_PACKAGE=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/forms/verdolin

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitize

# The test programs again, built with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer in $(SANBUILD): any report aborts its test, and
# the run fails.  Only the program and the test programs are built there
# (the target verdolin_tests), no benchmarks or tools.  The test programs
# carry the CTest label "code", offscreen and, for the placement test, on a
# private X server; the tests of files (label "files") and the desktop games
# run in the normal suite only.  tests/lsan.supp says what may be suppressed.
SANASAN    := detect_leaks=1:halt_on_error=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
SANENV     := QT_QPA_PLATFORM=offscreen \
              ASAN_OPTIONS=$(SANASAN) \
              UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
              LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

$(SANBUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(SANBUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDOLIN_SANITIZE=ON -DVERDOLIN_BENCH=OFF -DVERDOLIN_WERROR=ON

test-sanitize: deps $(SANBUILD)/CMakeCache.txt
	cmake --build $(SANBUILD) -j $(JOBS) --target verdolin_tests
	cd $(SANBUILD) && $(SANENV) ctest --output-on-failure -j $(JOBS) -L '^code$$'

# The screen-reader games (a11y*, speech*) and the keys at window changes
# (window_keys), each run REPEAT times over (10 unless given) and stopped at
# its first failure: what fails only now and then shows here.  The speech
# games take turns with Orca as in `make test`.  A game skipped (another
# Orca of this user ran) ends its repeats unproven, so it fails the run.
REPEAT ?= 10
test-speech-repeat: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) \
	  -R '^(a11y|speech|window_keys)' --repeat until-fail:$(REPEAT) -O speech-repeat.log
	@if grep -q 'Skipped' $(BUILD)/speech-repeat.log; then \
	  echo "Skipped, so not repeated $(REPEAT) times:"; grep 'Skipped' $(BUILD)/speech-repeat.log; exit 1; fi

# Start-up is measured against a bare Qt program of the same shape, at scale
# 1 and at QT_SCALE_FACTOR=2, drawn into memory (offscreen) and on an X server
# (Xvfb, without a window manager): instructions (callgrind), peak memory and
# wall time as ratios.  The Brain's whole game is counted by callgrind too,
# and so is the rules window's first open, whose pictures the program draws,
# against the old way of decoding them from PNG files.
# The engine's micro-benchmarks are built once Google Benchmark is there: a
# build folder configured before it was installed looks for it again.
ON_XVFB := xvfb-run -a -s '-screen 0 1024x768x24 -nolisten tcp' env QT_QPA_PLATFORM=xcb
bench: build
	@if grep -q '^benchmark_DIR:PATH=.*NOTFOUND' $(BUILD)/CMakeCache.txt; then \
	  cmake -S . -B $(BUILD) >/dev/null && cmake --build $(BUILD) -j $(JOBS); fi
	./$(BUILD)/bench/bench_engine
	./$(BUILD)/bench/brain_run
	@valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='*PlayWholeGame*' \
	  ./$(BUILD)/bench/brain_game 2>&1 | awk '/^games/ {g = $$2} /Collected/ {c = $$4} \
	  END {if (g) printf "The Brain: %.0f instructions per whole game (callgrind, mean of %d seeded games)\n", c / g, g}'
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/launch_run 15 ./$(BUILD)/bench/startup_run ./$(BUILD)/bench/bare_window
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 ./$(BUILD)/bench/launch_run 15 ./$(BUILD)/bench/startup_run ./$(BUILD)/bench/bare_window
	$(ON_XVFB) ./$(BUILD)/bench/launch_run 15 ./$(BUILD)/bench/startup_run ./$(BUILD)/bench/bare_window
	$(ON_XVFB) QT_SCALE_FACTOR=2 ./$(BUILD)/bench/launch_run 15 ./$(BUILD)/bench/startup_run ./$(BUILD)/bench/bare_window
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/answer_run
	bash bench/rules_open.sh ./$(BUILD)/bench/rules_open

# A million random events against the real windows.  The seed is printed;
# VERDOLIN_SOAK_SEED=<seed> replays a run exactly.  Then the same soak on a
# Wayland desktop (weston in a private X server, tests/wayland_session.sh),
# every event drawn, 40 000 events for each of three seeds, in the normal
# build and in the sanitizer build (with whole stacks, which the
# suppressions of Qt's Wayland client in tests/lsan.supp need, and which
# take it past Qt Test's five minutes for one test function);
# WAYLAND_SOAK_SEEDS and WAYLAND_SOAK_EVENTS choose others.
WAYLAND_SOAK_SEEDS  ?= 1 42 777
WAYLAND_SOAK_EVENTS ?= 40000
soak: build $(SANBUILD)/CMakeCache.txt
	$(if $(VERDOLIN_SOAK_SEED),VERDOLIN_SOAK_SEED=$(VERDOLIN_SOAK_SEED)) VERDOLIN_SOAK_EVENTS=1000000 \
	  QT_QPA_PLATFORM=offscreen ./$(BUILD)/tests/test_soak
	cmake --build $(SANBUILD) -j $(JOBS) --target test_soak
	@for build in $(BUILD) $(SANBUILD); do \
	  for seed in $(WAYLAND_SOAK_SEEDS); do \
	    echo "Wayland soak: seed $$seed, $(WAYLAND_SOAK_EVENTS) events, $$build"; \
	    $(SANENV) ASAN_OPTIONS=$(SANASAN):fast_unwind_on_malloc=0:malloc_context_size=100 \
	      QTEST_FUNCTION_TIMEOUT=7200000 LANGUAGE=ru VERDOLIN_SOAK_SEED=$$seed VERDOLIN_SOAK_EVENTS=$(WAYLAND_SOAK_EVENTS) \
	      bash tests/wayland_session.sh ./$$build/tests/test_soak || exit 1; \
	  done; \
	done

# Draws every picture under resources/ anew (the game's build never needs
# it).  The rules page's annotated windows are not among them: the program
# draws those itself, in the player's language.
pictures: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/artwork resources
	cmake --build $(BUILD) -j $(JOBS)

# Renders every window to PNG files under $(BUILD)/windows, to look at.
windows: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshots --windows $(BUILD)/windows

# Brings the translations' sources under translations/ up to date with the
# texts in the code; what is new comes out unfinished, to be translated.
translations: build
	cmake --build $(BUILD) --target verdolin_update_translations

# Builds the Debian package $(BUILD)/verdolin_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

# Lays out every .cpp and .h that git knows as .clang-format says, in
# place; installs clang-format (Debian 12's is version 14, which the code
# is laid out by) when it is missing, and nothing else.
format:
	@command -v clang-format >/dev/null || $(MAKE) --no-print-directory deps NEEDED=clang-format
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i --style=file

# `make test` as a newcomer runs it: as root, in a brand-new minimal Debian
# root (made once by debootstrap and kept under /var/cache/verdolin-fresh),
# on a clean clone of the current commit; prints the time it took, how many
# packages it installed and the test counts.  SUITE=bookworm (Debian 12),
# trixie (Debian 13) or forky (Debian testing); GOAL=deps instead shows what
# `make run` installs; FRESH_CHECK_VALID_UNTIL=false takes a snapshot mirror
# past its Release files' Valid-Until (tools/fresh-test.sh says more).  It
# takes long and is not part of `make test`.
SUITE ?= bookworm
GOAL  ?= test
fresh-test:
	bash tools/fresh-test.sh $(SUITE) $(GOAL)

clean:
	rm -rf $(BUILD) $(SANBUILD)
