# SPDX-License-Identifier: MIT
# Set-up, build, run and test. `make run` starts the program, `make test` runs every test.
# `make install` installs under PREFIX (and DESTDIR), `make deb` builds the Debian package.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run test build configure deps bench clean sanitize install deb web bench-web

deps:
	@./scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./$(BUILD)/rudoro

# Every test, then the unit and end-to-end tests again on a build with the
# address and undefined-behaviour sanitizers.
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory sanitize

sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUDORO_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

deb: build
	@cd $(BUILD) && cpack -G DEB >/dev/null && ls "$$PWD"/rudoro_*.deb

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

# The page edition: the site to publish in build-web/site/.
WEB_BUILD ?= build-web
web: deps
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# The page's figures in headless Chromium beside the native headless run.
bench-web: build web
	@cmake --build $(BUILD) --target headless_screen -j $(JOBS) >/dev/null
	@cd web/test && RUDORO_PAGE_DIR=$(abspath $(WEB_BUILD))/site \
	  RUDORO_HEADLESS_SCREEN=$(abspath $(BUILD))/tests/headless_screen node page_bench.mjs

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD) $(WEB_BUILD)
