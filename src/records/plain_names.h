// The names a learner types or a record file carries, checked before any file is touched.
#pragma once
#include <string>

inline constexpr char RecordFileExtension[] = ".usr";
constexpr size_t MaxUserNameLength = 40;
constexpr size_t MaxFileStemLength = 8;
constexpr size_t MaxPasswordLength = 8;

// 1 to 8 characters, no '/', '\', ':' or control character, not starting with '.'.
bool IsPlainFileStem(const std::string& stem);
// A plain stem followed by ".usr" in any letter case.
bool IsPlainRecordFileName(const std::string& fileName);
// 1 to 40 characters, no control character.
bool IsValidUserName(const std::string& name);
