# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# How a program for the browser is linked, written once for the trainer (page.cmake) and for
# the bare program that bench/browser measures it against, so that the two differ only in what
# they do.

# - Asyncify lets the program wait in a nested event loop, as every exercise window and error
#   box does (ShowModal, QMessageBox::exec); without it the first one leaves the program dead.
# - Optimised at -O2 rather than for size: the link's optimiser (wasm-opt, most of the build's
#   time) takes a sixth less, for a program that is 3 % larger and, as a server sends it,
#   half a percent (gzip, smaller) to one (brotli) apart.
# - The oldest browsers of the school computers still in use: the last that Windows 7 has.
function(bitovichok_link_for_browser target)
    target_link_options(${target} PRIVATE "SHELL:-s ASYNCIFY" "SHELL:-s ASYNCIFY_STACK_SIZE=65536"
        -O2 "SHELL:-s MIN_CHROME_VERSION=109" "SHELL:-s MIN_FIREFOX_VERSION=115")
endfunction()
