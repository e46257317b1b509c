#pragma once
// The timing programs' command lines: pairs of an option and its value, in any order.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace zqv::banco {

// What an option does with its value.
using LectorOpcion = std::function<void(const QString& valor)>;

// Hands each "--option value" pair of args (args[0] being the program) to the reader of that
// option. False, with nothing more read, at an option no reader takes or one without its value.
bool Lee_Opciones(const QStringList& args, const std::map<QString, LectorOpcion>& lectores);

}  // namespace zqv::banco
