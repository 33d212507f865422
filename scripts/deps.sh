#!/usr/bin/env bash
# Installs the Debian 12 packages Quillet needs, asking apt only for what is
# missing. Non-interactive; uses sudo when not root.
#   deps.sh window   what building and running the window and quillet-cli needs (scripts/run.sh)
#   deps.sh web      what building and serving the web app needs (scripts/web.sh)
#   deps.sh [all]    all of that, and everything the tests, the package checks, the
#                    fuzz runs, the browser tests and the benchmarks need as well
set -euo pipefail

window_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libgl-dev libicu-dev fonts-dejavu-core fontconfig
  libqrencode-dev
)
# Debian's emscripten brings its own clang, binaryen and node; python3 serves the site.
web_packages=(cmake ninja-build emscripten nodejs python3)
test_packages=(
  libgtest-dev libgmock-dev libssl-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  valgrind xvfb xauth
  dpkg-dev file lintian desktop-file-utils appstream bash-completion
  qt6-translations-l10n fonts-ipafont-gothic
  chromium chromium-driver python3-selenium firefox-esr webkit2gtk-driver
  openssh-server openssh-client libpam0g-dev xdotool python3 telnet tmux
  zbar-tools
)

case "${1:-all}" in
  window) packages=("${window_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  all) packages=("${window_packages[@]}" "${web_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [window|web|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# npm comes with some builds of nodejs and is a package of its own in Debian's.
if [ "${1:-all}" = all ] && ! command -v npm >/dev/null; then
  missing+=(npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

# openssh-server is here only for quillet-askpass's login test, which runs an sshd
# of its own on a port of its own. Installed by us, the system's sshd that Debian
# starts on port 22 is stopped and kept from starting again.
if [[ " ${missing[*]} " == *" openssh-server "* ]]; then
  if command -v systemctl >/dev/null && [ -d /run/systemd/system ]; then
    "${sudo_cmd[@]}" systemctl disable --now ssh.service ssh.socket >/dev/null 2>&1 || true
  elif [ -x /etc/init.d/ssh ]; then
    "${sudo_cmd[@]}" /etc/init.d/ssh stop >/dev/null 2>&1 || true
    "${sudo_cmd[@]}" update-rc.d ssh disable >/dev/null 2>&1 || true
  fi
  echo "openssh-server was installed for the tests only: its system sshd is stopped and disabled"
fi
