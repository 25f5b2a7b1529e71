# SPDX-License-Identifier: MIT
# Set-up, build, run and test. `make run` starts the program, `make test` runs every test.
# `make install` installs under PREFIX (and DESTDIR), `make deb` builds the Debian packages.
# Each target installs only the package groups of scripts/deps.sh it needs.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run test build configure deps bench clean sanitize install deb web bench-web page-tests

# The programs alone need the build group; the tests switch the build's tests on.
GROUPS = build
TESTING = OFF
test: GROUPS = build test package page page-test
sanitize bench: GROUPS = build test
test sanitize bench: TESTING = ON
deb: GROUPS = build package
web: GROUPS = build page
bench-web: GROUPS = build test page page-test
bench-web: TESTING = ON

deps:
	@./scripts/deps.sh $(GROUPS)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$(TESTING) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./$(BUILD)/rudoro

# Every test, then the unit and end-to-end tests again on a build with the
# address and undefined-behaviour sanitizers. The page tests run on the page
# edition and the test packages made before ctest starts.
test: build page-tests
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory sanitize

sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUDORO_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# As a build service builds them: dpkg-buildpackage from debian/, which
# writes the packages into the folder above the source. Without emscripten
# the page's package rudoro-web is left out (profile pkg.rudoro.noweb).
deb: deps
	@profile=; if ! command -v emcmake >/dev/null; then \
	  echo "emscripten is not installed: building rudoro alone, without rudoro-web."; \
	  profile=-Ppkg.rudoro.noweb; fi; \
	dpkg-buildpackage -b -us -uc -j$(JOBS) $$profile || exit 1; \
	version=$$(dpkg-parsechangelog -S Version); \
	echo "The packages are in $$(dirname "$$PWD")/:"; \
	ls -1 "$$(dirname "$$PWD")"/rudoro*_$${version}_*.deb

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

# What the page tests need: the page edition and the npm packages of web/test.
page-tests: deps
	@./web/test/prepare.sh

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
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) --target page_core_bench -j $(JOBS) >/dev/null
	@node $(WEB_BUILD)/tests/machine_page/page_core_bench.js

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD) $(WEB_BUILD)
