// The game's modal dialogs, each behind a small interface of its own purpose and
// found by that interface's type: a new dialog brings its interface, its Qt
// implementation and its test double, and no shared interface grows.
#pragma once
#include <cstdlib>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

class DialogSet {
public:
    template <class Dialog>
    void provide(Dialog& dialog)
    {
        m_dialogs[std::type_index(typeid(Dialog))] = &dialog;
    }

    template <class Dialog>
    Dialog* find() const
    {
        auto it = m_dialogs.find(std::type_index(typeid(Dialog)));
        return it == m_dialogs.end() ? nullptr : static_cast<Dialog*>(it->second);
    }

    // The platform provides every dialog the game asks for.
    template <class Dialog>
    Dialog& get() const
    {
        Dialog* dialog = find<Dialog>();
        if (dialog == nullptr)
            std::abort();  // a wiring fault, never a learner's doing
        return *dialog;
    }

private:
    std::unordered_map<std::type_index, void*> m_dialogs;
};
