// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// Makes a fresh empty folder the current directory for the rest of the run, so the readers,
// which open files by bare name, read the fuzzer's input there.
void enterScratchFolder();

// Writes the input as the named file of the current directory, replacing what it held.
void writeInput(const QString &fileName, const uint8_t *data, size_t size);

// Reports a broken promise with the input's size and stops the run; libFuzzer keeps the input.
[[noreturn]] void brokenPromise(const char *what, size_t size);
