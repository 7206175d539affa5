/*
 * Supplies the link type names, whose order matters because a definition stores its type as an
 * index into them.
 */
#include "values/button_definition.h"

QStringList link_type_names()
{
    return {QStringLiteral("Button link"), QStringLiteral("Button with pull down list")};
}
