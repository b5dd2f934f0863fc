// The rules of the user-name box: sorting, completion and lookup.
#include "users/name_box.h"

#include <algorithm>
#include <strings.h>

namespace {
// Works out what a change of the name field should show and how the confirm button should stand,
// using a list sorted once at construction. edited() stores nothing; it looks up the first entry
// with the typed prefix, which by the sort order is the alphabetically first match. Names that
// differ only in letter case are ordered by their bytes, which keeps the order fixed.
bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    int c = strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
}
}  // namespace

NameBox::NameBox(std::vector<std::string> names) : m_names(std::move(names))
{
    std::stable_sort(m_names.begin(), m_names.end(), lessIgnoringCase);
}

std::optional<std::string> NameBox::firstWithPrefix(const std::string& prefix) const
{
    for (const std::string& n : m_names)
        if (n.size() >= prefix.size() && strncasecmp(n.c_str(), prefix.c_str(), prefix.size()) == 0)
            return n;
    return std::nullopt;
}

bool NameBox::containsIgnoringCase(const std::string& name) const
{
    return std::any_of(m_names.begin(), m_names.end(),
                       [&](const std::string& n) { return strcasecmp(n.c_str(), name.c_str()) == 0; });
}

bool NameBox::contains(const std::string& name) const
{
    // Compares byte for byte, so "anna" doesn't match "Anna" here.
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

NameBox::Edit NameBox::edited(const std::string& text, bool typed) const
{
    Edit e{text, text.size(), Edit::Confirm::Keep, false};
    if (text.empty())
        return e;  // nothing typed: nothing to say, the button keeps its state
    std::optional<std::string> hit = firstWithPrefix(text);
    if (!hit) {
        e.confirm = Edit::Confirm::Disable;
        e.noMatch = true;
        return e;
    }
    // A matching prefix is enough to enable the button, even if the name isn't complete.
    e.confirm = Edit::Confirm::Enable;
    // With Anna as the first match, typing "an" gives the text "Anna" and a typedLength of 2, so
    // "na" ends up selected; after a deletion the text stays "an".
    if (typed)
        e.text = *hit;
    return e;
}
