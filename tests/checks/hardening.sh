#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# hardening.sh PROCESSOR STRIP OBJDUMP TESTED [DEB]: proves the hardening
# of the static musl binary TESTED, for the processor PROCESSOR as its
# toolchain file names it, the binary the suites run against (unstripped,
# in its build tree), and, given DEB, of the binary that package holds,
# which must be TESTED stripped. Each failure names the property that does
# not hold.
set -euo pipefail
processor=$1
strip=$2
objdump=$3
tested=$4
deb=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "hardening: $*"; exit 1; }

bins=("$tested")
if [ -n "$deb" ]; then
	dpkg-deb -x "$deb" "$work/deb"
	packaged=$work/deb/usr/bin/handix
	! grep -q ' \.symtab ' <<<"$(readelf -SW "$packaged")" || fail "$deb: the binary is not stripped"
	"$strip" -o "$work/stripped" "$tested"
	cmp -s "$work/stripped" "$packaged" || fail "$deb holds another binary than $tested, stripped"
	bins+=("$packaged")
fi

# On x86 the linker's default layout keeps read-only data out of the
# executable segment, and -fcf-protection would write its landing pads.
case $processor in
x86_64 | i686) x86=true ;;
*) x86=false ;;
esac

for bin in "${bins[@]}"; do
	headers=$(readelf -lW "$bin")
	! grep -q -e '^ *INTERP ' -e '^ *DYNAMIC ' <<<"$headers" || fail "$bin is not static"
	! grep -q GLIBC_ "$bin" || fail "$bin is linked against glibc, not musl"
	grep -q '^ *GNU_STACK .* RW  ' <<<"$headers" || fail "$bin: the stack is executable"
	! grep -q '^ *GNU_RELRO ' <<<"$headers" ||
		fail "$bin has a RELRO segment, which nothing applies in a static binary"
	"$x86" || continue
	# The numbers of the executable LOAD headers among all the program
	# headers, as the section to segment mapping counts them.
	exec=$(awk '/^Program Headers:/ { on = 1 } /^ Section to Segment/ { on = 0 }
		on && /^ +[A-Z_]+ +0x/ { if ($1 == "LOAD" && / [R ][W ]E +0x[0-9a-f]+$/) print n + 0; n++ }' <<<"$headers")
	[ -n "$exec" ] || fail "$bin: no executable segment found"
	for n in $exec; do
		printf -v id '%02d' "$n"
		! grep -q '\.rodata' <<<"$(awk -v id="$id" '$1 == id' <<<"$headers")" ||
			fail "$bin: read-only data is in the executable segment $id"
	done
done

# Program functions are main and the pk_ routines.
protected=$(sh "${0%/*}/protected.sh" "$objdump" "$tested")
[ "$protected" -gt 0 ] || fail "$tested: no program function checks its stack (-fstack-protector-strong)"
# Without the property note, control-flow landing pads are dead weight.
if "$x86" && ! grep -q IBT <<<"$(readelf -nW "$tested")"; then
	pads=$("$objdump" -d --no-show-raw-insn "$tested" |
		awk '/^[0-9a-f]+ <.*>:$/ { fn = $2 } /endbr(64|32)/ { print fn }' |
		grep -c -e '^<main>' -e '^<_Z[0-9]*pk_' || true)
	[ "$pads" = 0 ] || fail "$tested: $pads program functions carry endbr pads that cannot take effect"
fi
echo "hardening: $tested${deb:+ and its package}: static musl, $protected program functions with the stack protector, non-executable stack,$("$x86" && echo " read-only data outside code,") no RELRO segment${deb:+, stripped in the package}"
