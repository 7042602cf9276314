// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// The custom action of the MSI package, run when the trainer is removed: it removes the data
// files that are still as the package installed them and keeps those the teacher changed, with
// the program folder around them. Windows Installer itself leaves the data files alone (their
// components are not registered), so a changed task file outlives an uninstall or an upgrade.
//
// The package installs every file with the time it was built at, so an installed data file
// carries the same time as the program file beside it until someone saves it anew.
#include <windows.h>

#include <msiquery.h>

#include <string>
#include <vector>

namespace {

// The deferred action gets its data in CustomActionData: the program folder, then the names of
// the data files, each part ended by '|'.
std::vector<std::wstring> customActionData(MSIHANDLE install)
{
    DWORD size = 0;
    wchar_t none[] = L"";
    MsiGetPropertyW(install, L"CustomActionData", none, &size);
    std::wstring data(size + 1, L'\0');
    size = static_cast<DWORD>(data.size());
    if (MsiGetPropertyW(install, L"CustomActionData", data.data(), &size) != ERROR_SUCCESS)
        return {};
    data.resize(size);

    std::vector<std::wstring> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = data.find(L'|', start)) != std::wstring::npos; start = end + 1)
        parts.push_back(data.substr(start, end - start));
    return parts;
}

bool lastWriteTime(const std::wstring &path, FILETIME &time)
{
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes))
        return false;
    time = attributes.ftLastWriteTime;
    return true;
}

} // namespace

extern "C" __declspec(dllexport) UINT __stdcall RemoveUnchangedDataFiles(MSIHANDLE install)
{
    const std::vector<std::wstring> parts = customActionData(install);
    if (parts.empty())
        return ERROR_SUCCESS;
    const std::wstring &folder = parts.front();

    // Without the program file there is nothing to tell an unchanged file by: keep them all.
    FILETIME installed;
    if (!lastWriteTime(folder + L"bitovichok.exe", installed))
        return ERROR_SUCCESS;
    for (auto name = parts.begin() + 1; name != parts.end(); ++name) {
        const std::wstring path = folder + *name;
        FILETIME written;
        if (lastWriteTime(path, written) && CompareFileTime(&written, &installed) == 0)
            DeleteFileW(path.c_str());
    }
    return ERROR_SUCCESS;
}
