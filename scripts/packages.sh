# The Debian packages the project needs, by use. Sourced by the set-up scripts.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev)
RUNTIME_PACKAGES=(qt6-qpa-plugins fonts-ipafont-gothic fonts-ipafont-mincho)
DATA_PACKAGES=(verbiste)
# clang and its runtimes: the sanitizer build and the fuzz targets.
TEST_PACKAGES=(xvfb xauth clang libclang-rt-14-dev)
