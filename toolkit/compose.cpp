// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/compose.h"

#include <QByteArray>

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

namespace tk {

namespace {

// The locale's compose table, made once; null where none can be read.
xkb_compose_table* Table() {
    static xkb_compose_table* const table = [] {
        xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (!context)
            return static_cast<xkb_compose_table*>(nullptr);
        // The locale as the C library takes it; C and POSIX have no table
        // of their own, so they read as UTF-8's, as Qt's compose plug-in does.
        QByteArray locale;
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
            if (locale = qgetenv(name); !locale.isEmpty())
                break;
        if (locale.isEmpty() || locale == "C" || locale == "POSIX")
            locale = "C.UTF-8";
        xkb_compose_table* t = xkb_compose_table_new_from_locale(context, locale.constData(),
                                                                 XKB_COMPOSE_COMPILE_NO_FLAGS);
        if (!t)
            t = xkb_compose_table_new_from_locale(context, "C.UTF-8", XKB_COMPOSE_COMPILE_NO_FLAGS);
        xkb_context_unref(context);
        return t;
    }();
    return table;
}

}  // namespace

struct Composer::State {
    xkb_compose_state* compose = nullptr;
    ~State() { xkb_compose_state_unref(compose); }
};

Composer::Composer() : state_(std::make_unique<State>()) {}
Composer::~Composer() = default;

Composer::Step Composer::Feed(quint32 keysym, QString& text) {
    if (keysym == 0)
        return Step::NotComposing;
    if (!state_->compose) {
        xkb_compose_table* table = Table();
        if (!table || !(state_->compose = xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS)))
            return Step::NotComposing;
    }
    if (xkb_compose_state_feed(state_->compose, keysym) == XKB_COMPOSE_FEED_IGNORED)
        return Step::NotComposing;  // a modifier
    switch (xkb_compose_state_get_status(state_->compose)) {
        case XKB_COMPOSE_COMPOSING:
            return Step::Swallowed;
        case XKB_COMPOSE_CANCELLED:
            // A key that does not combine with the dead key before it goes on
            // as typed (the dead key is dropped), as Qt's own composing does
            // in the verdict box: "^" then Enter judges, "^" then "x" types x
            // (held by test_dead_keys).
            xkb_compose_state_reset(state_->compose);
            return Step::NotComposing;
        case XKB_COMPOSE_COMPOSED: {
            char utf8[64];
            const int n = xkb_compose_state_get_utf8(state_->compose, utf8, sizeof utf8);
            xkb_compose_state_reset(state_->compose);
            text = QString::fromUtf8(utf8, qBound(0, n, int(sizeof utf8) - 1));
            return text.isEmpty() ? Step::Swallowed : Step::Composed;
        }
        case XKB_COMPOSE_NOTHING:
            break;
    }
    return Step::NotComposing;
}

void Composer::Reset() {
    if (state_->compose)
        xkb_compose_state_reset(state_->compose);
}

}  // namespace tk
