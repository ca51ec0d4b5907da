# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian packages the project needs, by use. Sourced by the set-up scripts.
# A list names every package its command builds or runs with, even one that
# another list brings too: each command must work on a bare system alone.
# The build turns the tool's Japanese (tools/words/*.ts) into the .qm it
# builds in: lrelease and lupdate come with qt6-l10n-tools, CMake's
# qt_add_translations with qt6-tools-dev.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libxkbcommon-dev
    qt6-l10n-tools qt6-tools-dev)
RUNTIME_PACKAGES=(qt6-qpa-plugins fonts-ipafont-gothic fonts-ipafont-mincho)
DATA_PACKAGES=(verbiste)
# The teacher's window (ronberika-teacher) lays out and prints the handout
# page with Qt WebEngine and previews its PDF with Qt PDF; a package of its
# own, built where these are installed (the test command installs them, the
# start command does not need them). Its run time: the web engine's helper
# process and its data, and Qt's own translations for its file, print and
# question dialogs in Japanese.
TEACHER_BUILD_PACKAGES=(qt6-webengine-dev qt6-pdf-dev)
TEACHER_RUNTIME_PACKAGES=(libqt6webenginecore6-bin qt6-translations-l10n)
# The install and package checks run the desktop's validators, CPack's
# dependency scan and lintian; clang-format checks the house layout; the
# screen reader test runs Orca on a private AT-SPI bus under Xvfb with
# openbox; Qt's private headers let the toolkit test turn Qt's accessibility
# on offscreen; the handout test prints `ronberika-verbs print`'s page with
# headless Chromium and reads the PDF back with poppler, in the fonts the page
# names; the input method test types on Xvfb with xdotool while ibus runs mozc,
# then fcitx5 runs mozc (its module and Qt 6's plug-in for fcitx5 are packages
# of their own, only recommended; dbus-send asks fcitx5 for its group), and
# setxkbmap gives it a French layout; the screen reader test asks the AT-SPI
# bus for its address with gdbus; the lesson test brings an installed tree's
# MIME and desktop databases up to date (shared-mime-info, desktop-file-utils),
# asks xdg-mime (xdg-utils) for a lesson file's type and opens it with gio
# open (libglib2.0-bin), as a file manager's double-click does; the
# spreadsheet roads test takes the default data through pandas as a teacher
# would, and has Gnumeric's ssconvert (gnumeric) and headless LibreOffice
# Calc (libreoffice-calc-nogui) save it as their comma-separated CSV; the
# speech test holds espeak-ng's French phonemes for every form the drill can
# say (espeak-ng, the voice speech-dispatcher's module speaks with).
TEST_PACKAGES=(xvfb xauth desktop-file-utils appstream dpkg-dev file lintian clang-format
    shared-mime-info xdg-utils
    openbox dbus dbus-x11 at-spi2-core python3-pyatspi orca qt6-base-private-dev chromium poppler-utils
    fonts-liberation libglib2.0-bin
    ibus ibus-mozc mozc-server xdotool fcitx5 fcitx5-mozc fcitx5-frontend-qt6 dbus-bin
    x11-xkb-utils python3-pandas gnumeric libreoffice-calc-nogui espeak-ng)
# The sanitizer tree and the fuzz targets: clang and its runtimes, and llvm
# for the symbolizer that turns a report's addresses into lines.
SANITIZER_PACKAGES=(clang libclang-rt-dev llvm)
# The screenshot script drives the program under a virtual X server with a
# window manager, and prints a handout with Chromium.
SCREENSHOT_PACKAGES=(xvfb xauth openbox xdotool imagemagick chromium poppler-utils fonts-liberation)
# The analysis (scripts/analyze): clazy and clang-tidy over the compile
# commands of a Clang tree, listed by Python.
ANALYSIS_PACKAGES=(clang clang-tidy clazy python3)
# The verb data's own scripts (scripts/rank-verbs, scripts/compare-glosses,
# run by hand, not by the build or the tests) read FreeDict's
# French-Japanese dictionary: which forms are nouns, and the reference the
# glosses are held against.
VERBDATA_PACKAGES=(python3 dict-freedict-fra-jpn)
# The benchmark counts instructions under callgrind (its header too: the test
# command compiles the benchmark); its hint row with speech on talks to a real
# speech-dispatcher with its espeak-ng module.
BENCH_PACKAGES=(valgrind speech-dispatcher speech-dispatcher-espeak-ng)
