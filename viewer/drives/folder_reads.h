// The folder contents the file lists show, each read within the time limit
// (ListFolderWithin).
#pragma once

#include <QString>
#include <QStringList>

namespace plt {

// The subfolders of `folder` that are not hidden, sorted without regard to
// case; none when the folder cannot be read.
QStringList SubfolderNames(const QString& folder);

// The same for a folder being opened: raises the I/O error of a folder that
// cannot be read.
QStringList SubfolderNamesToOpen(const QString& folder);

// The files of `folder` whose names match a plot file pattern ("*.plt",
// "*.hpgl", ...: kPlotFilePatterns) without regard to case, hidden files
// left out, sorted without regard to case.
QStringList PlotFileNames(const QString& folder);

}  // namespace plt
