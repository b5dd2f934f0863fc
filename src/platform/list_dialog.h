// A dialog that lists rows under column captions, optionally sorted by a column,
// with a row of buttons. A button either closes the dialog or acts while it
// stays open (printing, exporting).
#pragma once
#include "platform/list_sorting.h"

#include <functional>
#include <string>
#include <vector>

struct ListColumn {
    std::string caption;
    int width = 80;  // pixels
    bool alignRight = false;
};

struct ListDialogContent {
    std::string title;
    std::vector<ListColumn> columns;
    std::vector<ListRow> rows;
    int sortColumn = 0;
    SortOrder sortOrder = SortOrder::Unsorted;  // the order the rows are shown in
    std::vector<std::string> buttons{"OK"};  // the first is the default button
    int escapeButton = -1;                   // the button Escape and the close box press; -1: they close
};

enum class ButtonAction { Close, StayOpen };

class ListDialog {
public:
    virtual ~ListDialog() = default;
    // Returns the button that closed the dialog, or -1 when Escape or the close box did.
    virtual int show(const ListDialogContent& content, const std::function<ButtonAction(int button)>& onButton) = 0;
};
