// SPDX-License-Identifier: GPL-2.0-or-later
// The program-wide object: holds the shared state for the whole run and
// creates each screen on its first showing.
#pragma once

#include "screens/program_state.h"
#include "toolkit/toolkit.h"

#include <array>
#include <memory>

class Program final : public Navigator {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads RBK_MAIN and shows it (its load may end the program instead).
    void Start();
    void ShowScreen(ScreenId id) override;
    // The screen if it has been created, else nullptr.
    tk::Screen* Find(ScreenId id) const;

    ProgramState state;

private:
    std::unique_ptr<tk::Screen> Create(ScreenId id);

    std::array<std::unique_ptr<tk::Screen>, 5> screens_;
};

// Sets up the application the way the program runs: fonts, style, the
// toolkit boundary. Tests call it too.
void SetUpApplication();
