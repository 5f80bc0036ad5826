/*
 * Asks the system locale for its group separator at each call.
 */
#include "platform/NumberFormat.h"

#include <QLocale>

std::string ThousandsSeparator()
{
    const QString group = QLocale::system().groupSeparator();
    return group.isEmpty() ? std::string(",") : group.toStdString();
}
