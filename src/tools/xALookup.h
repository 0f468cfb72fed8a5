// The advanced IP lookup, bought in the software shop: the basic lookup's details plus the
// target's money and file count.
#pragma once
#include "tools/LookupWindow.h"

class xALookup : public LookupWindow {
    Q_OBJECT

public:
    explicit xALookup(GameSession& session, QWidget* screen = nullptr);
};
