#pragma once
// An icon whose picture file is read the first time a size or a picture of
// it is asked for, not when it is set: a window that never shows its icon
// (or not yet) pays nothing for it.

#include <QIcon>

QIcon LazyIcon(const QString &fileName);
