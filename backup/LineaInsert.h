#pragma once
// The insert lines of a .zqv backup, parsed: a table, a column list and literal values. A backup
// is a file from outside, so its lines are read by this strict parser and never executed as
// written.
#include <QString>
#include <QStringList>
#include <vector>

namespace zqv::backup {

// One literal of a value list.
struct ValorLinea {
  enum Clase { Nulo, Numero, Texto, Logico };
  Clase clase = Nulo;
  QString texto;  // the number as written, or the text without its quotes
  bool logico = false;

  static ValorLinea DeTexto(const QString& t) { return {Texto, t, false}; }
  bool EsTexto(const char* t) const { return clase == Texto && texto == QLatin1String(t); }
};

struct LineaInsert {
  QString tabla;
  QStringList columnas;
  std::vector<ValorLinea> valores;
  // The line's text up to the value list ("Insert Into T(c1,c2) Values("), as it was read.
  QString encabezado;

  // Position of a column, without regard to case; -1 when the line does not name it.
  int Columna(const QString& nombre) const;
};

// Parses "Insert Into T(c1,c2) Values(v1,v2);" where each value is NULL, a number, True/False
// (or Falso/Verdadero) or a quoted text with '' for an apostrophe. Nothing may follow the ";".
// False with a description in `error` for anything else.
// `textoAbierto`, when given, tells a line that ends inside a quoted text (a text holding a line
// break, which the classification rows keep) from any other fault. A line that begins with the
// `encabezado` of `anterior` takes its table and columns from it, unparsed.
bool Analiza_Linea_Insert(const QString& linea, LineaInsert* resultado, QString* error,
                          bool* textoAbierto = nullptr, const LineaInsert* anterior = nullptr);

// The literals of a value list, without quotes or blanks around them: a number as the parser
// takes it (sign, digits, point, exponent), and True/Verdadero or False/Falso in any case with
// its value in `valor`.
bool Es_Numero_Literal(QStringView texto);
bool Es_Logico_Literal(QStringView texto, bool* valor);

}  // namespace zqv::backup
