// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <stdint.h>

#include "pk.h"

/*
 * UTF-16 to UTF-8. A unit is read by its value, so a text of wider units
 * (wchar_t is 32 bits outside Windows) is read the same way. A pair of
 * surrogates is one character of four bytes; a surrogate without its
 * partner, or a value above 0xFFFF, is not a character of the text and
 * becomes U+FFFD, as Windows' own conversion writes it, so the result is
 * always valid UTF-8 and no unit is dropped unseen.
 */
char *
pk_utf8(const wchar_t *w)
{
	size_t n = 0;

	while (w[n] != 0)
		n++;
	/*
	 * At most three bytes a unit: a pair of two units writes four. A size
	 * past what can be counted is one no allocator gives.
	 */
	size_t size = n <= (SIZE_MAX - 1) / 3 ? 3 * n + 1 : SIZE_MAX;
	char *s = static_cast<char *>(pk_alloc(size));
	size_t o = 0;
	for (size_t i = 0; w[i] != 0; i++) {
		/*
		 * Where wchar_t is signed, a negative one is no unit either; the
		 * terminator after the last unit is no low surrogate.
		 */
		uint32_t c = w[i] > 0 ? static_cast<uint32_t>(w[i]) : UINT32_MAX;
		uint32_t next = w[i + 1] > 0 ? static_cast<uint32_t>(w[i + 1]) : UINT32_MAX;
		if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
			c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
			i++;
		} else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0xFFFF) {
			c = 0xFFFD;
		}
		if (c < 0x80) {
			s[o++] = static_cast<char>(c);
		} else if (c < 0x800) {
			s[o++] = static_cast<char>(0xC0 | (c >> 6));
			s[o++] = static_cast<char>(0x80 | (c & 0x3F));
		} else if (c < 0x10000) {
			s[o++] = static_cast<char>(0xE0 | (c >> 12));
			s[o++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
			s[o++] = static_cast<char>(0x80 | (c & 0x3F));
		} else {
			s[o++] = static_cast<char>(0xF0 | (c >> 18));
			s[o++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
			s[o++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
			s[o++] = static_cast<char>(0x80 | (c & 0x3F));
		}
	}
	s[o] = '\0';
	return s;
}
