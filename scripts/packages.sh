# The Debian packages the project needs, by use. Sourced by the set-up scripts.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-private-dev libgl-dev)
RUNTIME_PACKAGES=(qt6-qpa-plugins fonts-ipafont-gothic fonts-ipafont-mincho)
DATA_PACKAGES=(verbiste)
TEST_PACKAGES=(xvfb xauth)
BENCH_PACKAGES=(valgrind)
