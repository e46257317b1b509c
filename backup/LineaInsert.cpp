/*
 * Turns one insert statement of a backup into its table, column names and typed values, by moving
 * a cursor once from left to right. The part up to the opening parenthesis of the values is either
 * parsed word by word or taken from the previous line's result; the values then follow until no
 * comma is left. The ending and the number of values are checked last. The first problem stops the
 * parse with a reason, and the result may then be partly filled.
 */
#include "backup/LineaInsert.h"

namespace zqv::backup {

namespace {

bool EsLetraNombre(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// A cursor over one line for the parser.
struct Cursor {
  // Held by reference, so the line must outlive the cursor.
  const QString& s;
  qsizetype i = 0;
  void Blancos() {
    while (i < s.size() && (s.at(i) == u' ' || s.at(i) == u'\t')) ++i;
  }
  // Blanks are consumed even when the character is not there, but nothing else is, so the caller
  // can go on to try another one.
  bool Toma(QChar c) {
    Blancos();
    if (i < s.size() && s.at(i) == c) {
      ++i;
      return true;
    }
    return false;
  }
  bool TomaPalabra(const char* palabra) {
    Blancos();
    const QLatin1String p(palabra);
    if (s.mid(i, p.size()).compare(p, Qt::CaseInsensitive) != 0) return false;
    // The word must end here: "Into" is refused in "IntoX", while "Values(" passes because a
    // parenthesis cannot belong to a name.
    if (i + p.size() < s.size() && EsLetraNombre(s.at(i + p.size()))) return false;
    i += p.size();
    return true;
  }
  // Gives an empty text, not an error, when no name starts here; the parser turns that into its
  // own message.
  QString Nombre() {
    Blancos();
    const qsizetype inicio = i;
    while (i < s.size() && EsLetraNombre(s.at(i))) ++i;
    return s.mid(inicio, i - inicio);
  }
};

}  // namespace

bool Es_Numero_Literal(QStringView t) {
  qsizetype i = 0;
  if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) ++i;
  qsizetype cifras = 0;
  while (i < t.size() && t.at(i).isDigit()) ++i, ++cifras;
  if (i < t.size() && t.at(i) == u'.') {
    ++i;
    while (i < t.size() && t.at(i).isDigit()) ++i, ++cifras;
  }
  // Digits on either side of the point are enough: "-.5" and "3." pass, while "-" and "." stop
  // here.
  if (cifras == 0) return false;
  if (i < t.size() && (t.at(i) == u'e' || t.at(i) == u'E')) {
    ++i;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) ++i;
    qsizetype exp = 0;
    while (i < t.size() && t.at(i).isDigit()) ++i, ++exp;
    if (exp == 0) return false;
  }
  // Anything left over refuses the whole text: "12a" stops at 2 of 3 characters.
  return i == t.size();
}

// Takes the English and Spanish words in any case; `valor` is written only when one of them
// matches.
bool Es_Logico_Literal(QStringView t, bool* valor) {
  const auto mismo = [&](const char* b) { return t.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; };
  if (mismo("True") || mismo("Verdadero")) {
    *valor = true;
    return true;
  }
  if (mismo("False") || mismo("Falso")) {
    *valor = false;
    return true;
  }
  return false;
}

// The position of the first column with that name, or -1. After a successful parse it also indexes
// `valores`, as both lists then have the same length.
int LineaInsert::Columna(const QString& nombre) const {
  // Names of another length are passed over before comparing letters: the corrections ask for
  // columns on many lines.
  for (int k = 0; k < columnas.size(); ++k)
    if (columnas[k].size() == nombre.size() && columnas[k].compare(nombre, Qt::CaseInsensitive) == 0) return k;
  return -1;
}

bool Analiza_Linea_Insert(const QString& linea, LineaInsert* r, QString* error, bool* textoAbierto,
                          const LineaInsert* anterior) {
  if (textoAbierto) *textoAbierto = false;
  auto falla = [&](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  Cursor c{linea};
  // The lines of a block repeat the table and the column list of the first one word for word.
  if (anterior && !anterior->encabezado.isEmpty() && linea.startsWith(anterior->encabezado)) {
    r->tabla = anterior->tabla;
    r->columnas = anterior->columnas;
    r->encabezado = anterior->encabezado;
    r->valores.clear();
    // The stored heading includes the parenthesis that opens the values, so the cursor lands on
    // the first value: after "Insert Into T (A, B) Values (" it starts at 29.
    c.i = anterior->encabezado.size();
  } else {
    *r = LineaInsert();
    if (!c.TomaPalabra("Insert") || !c.TomaPalabra("Into"))
      return falla(QStringLiteral("no es una instrucción de inserción"));
    r->tabla = c.Nombre();
    if (r->tabla.isEmpty()) return falla(QStringLiteral("falta el nombre de la tabla"));
    if (!c.Toma(u'(')) return falla(QStringLiteral("falta la lista de columnas"));
    do {
      const QString col = c.Nombre();
      if (col.isEmpty()) return falla(QStringLiteral("lista de columnas mal formada"));
      r->columnas << col;
    } while (c.Toma(u','));
    if (!c.Toma(u')')) return falla(QStringLiteral("lista de columnas mal formada"));
    if (!c.TomaPalabra("Values") || !c.Toma(u'(')) return falla(QStringLiteral("falta la lista de valores"));
    r->encabezado = linea.left(c.i);
  }
  r->valores.reserve(size_t(r->columnas.size()));
  do {
    c.Blancos();
    if (c.i >= linea.size()) return falla(QStringLiteral("la lista de valores no termina"));
    ValorLinea v;
    if (linea.at(c.i) == u'\'') {
      QString t;
      ++c.i;
      bool cerrada = false;
      // The closing quote is found first, so that the text is made in one piece: a large
      // restore spends its time here.
      qsizetype fin = c.i;
      qsizetype dobladas = 0;
      while (fin < linea.size()) {
        const qsizetype q = linea.indexOf(u'\'', fin);
        if (q < 0) {
          fin = linea.size();
          break;
        }
        // A doubled quote is part of the text, so the search resumes after both.
        if (q + 1 < linea.size() && linea.at(q + 1) == u'\'') {
          ++dobladas;
          fin = q + 2;
          continue;
        }
        fin = q;
        cerrada = true;
        break;
      }
      if (cerrada) {
        if (dobladas == 0) {
          t = linea.mid(c.i, fin - c.i);
        } else {
          // One quote of each pair is dropped: O''Brien has 8 characters and one pair, so 7 are
          // reserved. The loop adds "O'", skips the second quote and adds "Brien".
          t.reserve(fin - c.i - dobladas);
          // Each doubled quote ends a run that keeps one of its two quotes.
          for (qsizetype k = c.i; k < fin;) {
            const qsizetype q = linea.indexOf(u'\'', k);
            const qsizetype hasta = q < 0 || q >= fin ? fin : q + 1;
            t += QStringView(linea).mid(k, hasta - k);
            k = hasta < fin ? hasta + 1 : fin;
          }
        }
        c.i = fin + 1;
      } else {
        c.i = linea.size();
      }
      if (!cerrada) {
        // Lets the caller tell a text cut by the end of the line from every other error.
        if (textoAbierto) *textoAbierto = true;
        return falla(QStringLiteral("un texto entre apóstrofos no se cierra"));
      }
      v = ValorLinea::DeTexto(t);
    } else {
      // An unquoted value runs to the next comma or parenthesis, so a decimal comma would split
      // it: 1,5 is read as two values.
      const qsizetype inicio = c.i;
      while (c.i < linea.size() && linea.at(c.i) != u',' && linea.at(c.i) != u')') ++c.i;
      const QStringView t = QStringView(linea).mid(inicio, c.i - inicio).trimmed();
      // Numbers first, as most values are: no word of the others begins like one.
      const QChar primero = t.isEmpty() ? QChar() : t.front();
      const bool comoNumero = primero.isDigit() || primero == u'-' || primero == u'+' || primero == u'.';
      if (comoNumero && Es_Numero_Literal(t)) {
        v.clase = ValorLinea::Numero;
        // Kept as written, without conversion, so no digit is lost here.
        v.texto = t.toString();
      } else if (t.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
        v.clase = ValorLinea::Nulo;
      } else if (Es_Logico_Literal(t, &v.logico)) {
        v.clase = ValorLinea::Logico;
      } else if (Es_Numero_Literal(t)) {
        v.clase = ValorLinea::Numero;
        v.texto = t.toString();
      } else {
        // An empty place between two commas also ends here; the quoted piece is limited to 40
        // characters to keep the message short.
        return falla(QStringLiteral("valor no reconocido: %1").arg(t.left(40)));
      }
    }
    r->valores.push_back(std::move(v));
  } while (c.Toma(u','));
  if (!c.Toma(u')') || !c.Toma(u';'))
    return falla(QStringLiteral("la lista de valores no termina en \");\""));
  c.Blancos();
  if (c.i != linea.size()) return falla(QStringLiteral("hay texto después de la instrucción"));
  // The loop takes as many values as it finds, so only this check ties each value to its column.
  if (r->valores.size() != size_t(r->columnas.size()))
    return falla(QStringLiteral("el número de valores (%1) no coincide con el de columnas (%2)")
                     .arg(r->valores.size())
                     .arg(r->columnas.size()));
  return true;
}

}  // namespace zqv::backup
