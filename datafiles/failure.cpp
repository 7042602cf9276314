#include "failure.h"

Failure::Failure(const QString &message) : std::runtime_error(message.toStdString()), text(message)
{
}
