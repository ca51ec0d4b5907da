// SPDX-License-Identifier: GPL-2.0-or-later
// rbk_build_data: the build's own maker of the default "fra_verb.dat". It
// takes ronberika-verbs's command line and runs its build, the same code,
// but links nothing of the other commands (the handout, the tab-separated
// form, check), so the start command compiles none of them. Not installed;
// English only.
#include "tools/cli/command.h"
#include "tools/cli/commands.h"
#include "tools/io/file_io.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    const ToolProcess process;
    QCoreApplication app(argc, argv);
    return cli::RunCommands(ToolArguments(argc, argv), QStringLiteral(RBK_SOURCE_DATA_DIR),
                            {{u"build", cli::Build}});
}
