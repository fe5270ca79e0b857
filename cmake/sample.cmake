# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# The sample runs that the checks make of a program they did not build
# in-process: a hand it names and a hand it rejects, each with its line,
# from tests/verdicts.tsv (cmake/verdicts.cmake): HANDIX_SAMPLE_HAND,
# HANDIX_SAMPLE_LINE, HANDIX_REJECTED_HAND and HANDIX_REJECTED_LINE.
include(${CMAKE_CURRENT_LIST_DIR}/verdicts.cmake)
handix_verdicts()
set(HANDIX_SAMPLE_HAND "${HANDIX_HAND_royal_flush}")
set(HANDIX_SAMPLE_LINE "${HANDIX_LINE_royal_flush}")
set(HANDIX_REJECTED_HAND "${HANDIX_HAND_duplicate}")
set(HANDIX_REJECTED_LINE "${HANDIX_LINE_duplicate} ${HANDIX_DETAIL_duplicate}")
