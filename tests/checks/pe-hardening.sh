#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# pe-hardening.sh EXE OBJDUMP: proves on the Windows exe EXE, with the
# objdump of its toolchain, the hardening that takes effect in a PE image:
# relocation to a random base (a 64-bit one in a PE32+ image), no execution
# of data pages, and the stack protector in the program's own functions;
# and that it is static, importing only the system's own DLLs. Each failure
# names the property that does not hold.
set -euo pipefail
exe=$1
objdump=$2
fail() { echo "pe-hardening: $exe: $*"; exit 1; }

headers=$("$objdump" -p "$exe") || fail "$objdump cannot read it"
magic=$(awk '$1 == "Magic" { print $2; exit }' <<<"$headers")
case "$magic" in
020b) pe32plus=true ;;
010b) pe32plus=false ;;
*) fail "not a PE image (magic '$magic')" ;;
esac
flags=$(awk '$1 == "DllCharacteristics" { print $2; exit }' <<<"$headers")
[ -n "$flags" ] || fail "no DllCharacteristics in the PE header"
bit() { (( (16#$flags & $1) != 0 )); }
# IMAGE_DLLCHARACTERISTICS_: HIGH_ENTROPY_VA 0x20, DYNAMIC_BASE 0x40,
# NX_COMPAT 0x100.
bit 0x40 || fail "no DYNAMIC_BASE: the loader keeps it at its fixed base (no ASLR)"
# A base relocation directory of size 0 leaves the loader nothing to
# move the image by.
relocs=$(awk '$1 == "Entry" && $2 == "5" { print $4; exit }' <<<"$headers")
[ -n "$relocs" ] && (( 16#$relocs > 0 )) ||
	fail "no base relocations: DYNAMIC_BASE cannot move it (no ASLR)"
if "$pe32plus"; then
	bit 0x20 || fail "no HIGH_ENTROPY_VA: its random base stays below 4 GiB"
fi
bit 0x100 || fail "no NX_COMPAT: its data pages may execute (no DEP)"

# A static exe needs no DLL of the toolchain's (libstdc++, libgcc,
# libssp, winpthread) beside it: only those every Windows has.
dlls=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | sort | paste -sd ' ')
for dll in $dlls; do
	case $dll in
	KERNEL32.dll | msvcrt.dll | ADVAPI32.dll) ;;
	*) fail "it imports $dll, not only the system's KERNEL32.dll, msvcrt.dll and ADVAPI32.dll" ;;
	esac
done

protected=$(sh "${0%/*}/protected.sh" "$objdump" "$exe")
[ "$protected" -gt 0 ] || fail "no program function checks its stack (-fstack-protector-strong)"
echo "pe-hardening: $exe: ASLR$("$pe32plus" && echo " with high entropy"), DEP," \
	"$protected program functions with the stack protector, static (imports $dlls)"
