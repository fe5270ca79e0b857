#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# Runs the examples of the documents against this tree's program: every
# ```console block of a Markdown file, and every .Bd -literal display of a
# manual page that holds "$ " lines. Each block is one bash session in an
# empty folder, with handix on the PATH. Each "$ " line is shown as it
# stands and run as { LINE; } 2>&1, its standard output and standard error
# merged as a terminal shows them, and the transcript must equal the block
# byte for byte. In a manual page \e stands for a backslash and \& for
# nothing; any other escape, or a macro line, fails the block.
#   examples.sh HANDIX [--every-document-of DIR] FILE...
# With --every-document-of, each Markdown file under DIR and manual page
# of DIR/man/ (build/, .git/ and tests/faults/ aside) that holds an example block must be
# among the FILEs: a list that lost one fails.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/run"
ln -s "$(realpath "$1")" "$work/bin/handix"
shift
tree=""
if [ "${1:-}" = --every-document-of ]; then
	tree=$2
	shift 2
fi
# The program keeps its blocks until it ends, by design.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
fail=0

say() {
	echo "examples: $*"
	fail=1
}

# decode LINE: the line with its escapes resolved, in REPLY; fails on any
# other escape.
decode() {
	local s=$1 c
	REPLY=
	while [[ $s == *\\* ]]; do
		REPLY+=${s%%\\*}
		s=${s#*\\}
		c=${s:0:1}
		s=${s:1}
		case $c in
		e) REPLY+='\' ;;
		'&') ;;
		*) return 1 ;;
		esac
	done
	REPLY+=$s
}

# run FILE LINE: runs the block held in the array block, whose first line
# is line LINE of FILE, and says where its transcript differs.
run() {
	local file=$1 first=$2 i n example line
	local -a got
	: >"$work/want"
	# The shown line keeps the status of the command before it, for $?.
	echo 'shown() { local s=$?; printf "%s\n" "$1"; return $s; }' >"$work/session"
	for line in "${block[@]}"; do
		printf '%s\n' "$line" >>"$work/want"
		[[ $line == '$ '* ]] || continue
		commands=$((commands + 1))
		printf "shown %s\n{ %s\n} 2>&1\n" \
			"'${line//\'/\'\\\'\'}'" "${line#\$ }" >>"$work/session"
	done
	(cd "$work/run" && PATH="$work/bin:$PATH" bash "$work/session") \
		</dev/null >"$work/got" 2>&1
	cmp -s "$work/want" "$work/got" && return
	mapfile -t got <"$work/got"
	n=$((${#block[@]} > ${#got[@]} ? ${#block[@]} : ${#got[@]}))
	example="before its first command"
	for ((i = 0; i < n; i++)); do
		if [ "${block[i]-}" != "${got[i]-}" ] || [ -z "${block[i]+x}" ] ||
		    [ -z "${got[i]+x}" ]; then
			break
		fi
		[[ ${block[i]} == '$ '* ]] && example="\"${block[i]}\""
	done
	if [ "$i" = "$n" ]; then
		say "$file:$((first + n - 1)): $example: the last line of the output has no line feed"
		return
	fi
	[ -n "${block[i]+x}" ] && line=${block[i]@Q} || line="nothing more"
	say "$file:$((first + i)): $example: expected $line, got" \
		"$([ -n "${got[i]+x}" ] && echo "${got[i]@Q}" || echo "nothing more")"
}

[ "$#" -gt 0 ] || say "no document given"
for file; do
	[ -r "$file" ] || { say "$file: no such document"; continue; }
	case $file in
	*.md) open='```console' close='```' ;;
	*.[1-9]) open='.Bd -literal*' close='.Ed' ;;
	*) say "$file: neither Markdown nor a manual page" && continue ;;
	esac
	blocks=0 commands=0 inside=0 number=0
	while IFS= read -r line || [ -n "$line" ]; do
		number=$((number + 1))
		if [ "$inside" = 0 ]; then
			# shellcheck disable=SC2053
			if [[ $line == $open ]]; then
				inside=1 start=$((number + 1))
				block=()
			elif [[ $line =~ ^[[:space:]]*\$\  ]]; then
				say "$file:$number: a command outside an example block: $line"
			fi
			continue
		fi
		if [ "$line" != "$close" ]; then
			block+=("$line")
			continue
		fi
		inside=0
		# A display with no command is no example; a console block always is one.
		if ! printf '%s\n' "${block[@]}" | grep -q '^\$ '; then
			[ "$close" = .Ed ] || say "$file:$((start - 1)): a console block with no \"\$ \" command"
			continue
		fi
		if [ "$close" = .Ed ]; then
			bad=0
			for i in "${!block[@]}"; do
				if [[ ${block[i]} == [.\']* ]] || ! decode "${block[i]}"; then
					say "$file:$((start + i)): a macro or escape the examples cannot show: ${block[i]}"
					bad=1
				fi
				block[i]=$REPLY
			done
			[ "$bad" = 1 ] && continue
		fi
		blocks=$((blocks + 1))
		run "$file" "$start"
	done <"$file"
	[ "$inside" = 1 ] && say "$file:$((start - 1)): an example block that never ends"
	if [ "$blocks" = 0 ]; then
		say "$file: no examples found"
	else
		echo "examples: $file: $blocks blocks, $commands commands run"
	fi
done
if [ -n "$tree" ]; then
	while IFS= read -r doc; do
		doc=${doc#./}
		grep -q -e '^```console$' -e '^\.Bd -literal' "$tree/$doc" || continue
		given=false
		for file; do
			[ "$(realpath "$file")" != "$(realpath "$tree/$doc")" ] || given=true
		done
		"$given" || say "$doc holds examples, but is not among the documents given"
	done < <(cd "$tree" && find . \( -path ./build -o -path ./.git -o -path ./tests/faults \) -prune -o \
		\( -name '*.md' -o -path './man/*.[1-9]' \) -type f -print | sort)
fi
[ "$fail" = 0 ] && echo "examples: every example shows what the program does"
exit "$fail"
