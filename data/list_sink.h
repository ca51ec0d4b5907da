// SPDX-License-Identifier: GPL-2.0-or-later
// Where the verb store puts the names it lists: the verb lists of the screens
// take them in one batch, without the store knowing what a list is.
#pragma once

#include <QStringList>

namespace data {

class ListSink {
public:
    virtual void AddItems(const QStringList& items) = 0;

protected:
    ~ListSink() = default;
};

}  // namespace data
