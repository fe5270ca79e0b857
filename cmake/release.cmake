# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC
