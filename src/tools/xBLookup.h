// The basic IP lookup, owned by every new agent: address, host name and trace time of a target.
#pragma once
#include "tools/LookupWindow.h"

class xBLookup : public LookupWindow {
    Q_OBJECT

public:
    explicit xBLookup(GameSession& session, QWidget* screen = nullptr);
};
