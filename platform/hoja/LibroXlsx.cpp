/*
 * Reads, edits and writes .xlsx workbooks held in memory as the list of their zip parts. Opening,
 * from a path or from bytes, goes through Desde_Zip, which unpacks the parts, and then Carga,
 * which turns the worksheets into maps of cells keyed by row and column. Reads answer from those
 * maps; writes go into them and also into a second map of pending cells, beside the pending column
 * widths. Datos merges what is pending into the XML of the sheets concerned and zips the parts
 * again, and Guarda puts that in a file. Nuevo builds the parts of an empty workbook instead of
 * reading them. Sheets count from 0, rows and columns from 1.
 */
#include "platform/hoja/LibroXlsx.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <set>

namespace zqv::hoja {

namespace {

// Told when the workbook part was found but something it leans on is absent or does not parse;
// kNoLibro is for archives that cannot be read or hold no workbook part.
const QString kDanado = QStringLiteral("El libro de Excel está dañado y no se puede leer.");
const QString kNoLibro = QStringLiteral("El archivo seleccionado no es un libro de Excel (.xlsx).");

// Serves element text and attribute values alike, which is why the double quote is escaped too:
// Nuevo puts sheet names between quotes.
QString Escapa(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto) {
    switch (c.unicode()) {
      case '&': r += QStringLiteral("&amp;"); break;
      case '<': r += QStringLiteral("&lt;"); break;
      case '>': r += QStringLiteral("&gt;"); break;
      case '"': r += QStringLiteral("&quot;"); break;
      // These three are below 0x20 but allowed in XML, so they must be caught before the default
      // case drops them.
      case '\t': case '\n': case '\r': r += c; break;
      default:
        // Other control characters are not allowed in XML 1.0 at all.
        if (c.unicode() >= 0x20) r += c;
    }
  }
  return r;
}

// The part a relationship points at, from the folder of the part that owns the relationship.
QString Resuelve(const QString& carpeta, const QString& destino) {
  // A target with a leading slash counts from the root of the package; zip entry names carry no
  // such slash, so it goes.
  if (destino.startsWith(u'/')) return destino.mid(1);
  // With the folder "xl/worksheets", the target "../styles.xml" first drops "worksheets" and then
  // adds its own name, giving "xl/styles.xml".
  QStringList partes = carpeta.isEmpty() ? QStringList{} : carpeta.split(u'/', Qt::SkipEmptyParts);
  for (const QString& p : destino.split(u'/', Qt::SkipEmptyParts)) {
    // A ".." with no folder left to drop is ignored, so the result does not climb above the root.
    if (p == QStringLiteral("..")) {
      if (!partes.isEmpty()) partes.removeLast();
    } else if (p != QStringLiteral(".")) {
      partes << p;
    }
  }
  return partes.join(u'/');
}

// "xl/workbook.xml" gives "xl"; a part in the root gives an empty folder, which Resuelve and
// Rels_De both accept.
QString Carpeta_De(const QString& parte) {
  const qsizetype i = parte.lastIndexOf(u'/');
  return i < 0 ? QString() : parte.left(i);
}

// Relationships sit in a _rels folder beside their part: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels", and a root part "a.xml" gives "_rels/a.xml.rels".
QString Rels_De(const QString& parte) {
  const QString carpeta = Carpeta_De(parte);
  const QString nombre = parte.mid(carpeta.isEmpty() ? 0 : carpeta.size() + 1);
  return (carpeta.isEmpty() ? QString() : carpeta + u'/') + QStringLiteral("_rels/") + nombre + QStringLiteral(".rels");
}

// destino is already resolved to a full part name, so it can be handed to Parte as it is.
struct Relacion {
  QString tipo, destino;
};

// Keyed by relationship id, the value by which the workbook's sheet elements refer to their parts.
// If an id is repeated, the last one stands.
std::map<QString, Relacion> Lee_Relaciones(const QByteArray& xml, const QString& carpeta) {
  std::map<QString, Relacion> r;
  QXmlStreamReader x(xml);
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement() || x.name() != QStringLiteral("Relationship")) continue;
    const auto a = x.attributes();
    // An external target is an address outside the package, not a part, and resolving it against
    // the folder would make a false part name.
    if (a.value(QStringLiteral("TargetMode")) == QStringLiteral("External")) continue;
    r[a.value(QStringLiteral("Id")).toString()] = {a.value(QStringLiteral("Type")).toString(), Resuelve(carpeta, a.value(QStringLiteral("Target")).toString())};
  }
  return r;
}

// Compares only the end of the type because the strict and the transitional forms of the format
// use different address prefixes for the same kind. Callers pass the leading slash so that a
// longer last word cannot match. With several candidates the lowest id in string order wins.
QString Por_Tipo(const std::map<QString, Relacion>& rels, QStringView final) {
  for (const auto& [id, rel] : rels)
    if (rel.tipo.endsWith(final)) return rel.destino;
  return {};
}

// The text of an <si> or <is> element: its <t> pieces, without phonetic runs.
QString Texto_Rico(QXmlStreamReader& x) {
  QString texto;
  // The reader must stand on the opening element when this is called, and is left on its closing
  // one, so the caller's loop simply goes on from there.
  const QString fin = x.name().toString();
  // While this is above zero the reader is inside a phonetic run, whose text is a reading aid and
  // would otherwise be added to the cell's own.
  int fonetico = 0;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement()) {
      if (x.name() == QStringLiteral("rPh")) ++fonetico;
      else if (x.name() == QStringLiteral("t") && fonetico == 0) texto += x.readElementText();
    } else if (x.isEndElement()) {
      if (x.name() == QStringLiteral("rPh")) --fonetico;
      else if (x.name() == fin) break;
    }
  }
  return texto;
}

// Decides from the number format whether a numeric cell is a date, since the file stores dates as
// plain numbers. The ids tested first are built-in date and time formats, which files use without
// giving their code.
bool Formato_Es_Fecha(int id, const QString& codigo) {
  if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47)) return true;
  if (codigo.isEmpty()) return false;
  // Quoted texts, escaped characters and bracketed colours or conditions say nothing of dates.
  QString limpio;
  // An unclosed quote or bracket swallows the rest of the code. The backslash, the underscore and
  // the asterisk each take the next character with them, hence the extra step of the index.
  bool comillas = false, corchete = false;
  for (qsizetype i = 0; i < codigo.size(); ++i) {
    const QChar c = codigo[i];
    if (comillas) { if (c == u'"') comillas = false; continue; }
    if (corchete) { if (c == u']') corchete = false; continue; }
    if (c == u'"') comillas = true;
    else if (c == u'[') corchete = true;
    else if (c == u'\\' || c == u'_' || c == u'*') ++i;
    else limpio += c.toLower();
  }
  // A lone m is taken for month or minute only when no digit placeholder 0 is present: "mm:ss"
  // counts as a date, while "0 m" is a number with a unit. "[Red]0.00" has lost its d with the
  // bracket by now and is a number.
  return limpio.contains(u'd') || limpio.contains(u'y') || (limpio.contains(u'm') && !limpio.contains(u'0'));
}

// Whole numbers below 1e15 are written out in full, so 1234567 does not turn into exponent form;
// the bound also keeps the cast to qint64 in range. The rest gets 15 significant digits, which
// hides binary noise: 0.1 + 0.2 gives "0.3". Used both for the text shown and for the value
// written to the sheet.
QString Numero_Texto(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
  QString t = QString::number(v, 'g', 15);
  return t;
}

QString Fecha_Texto(double serie, bool es1904) {
  // A serial number no calendar reaches (the file's own, so anything) is no date, as one past
  // the calendar's end already is.
  if (!(std::fabs(serie) < 1e12)) return QString();
  // Day 0 of each system. The 1900 base is two days before 1 January 1900, which makes serials
  // from 61 on come out right without correction: 61 is 01/03/1900.
  const QDate base = es1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
  // The fraction of a serial is the time of day and is dropped; floor rather than a cast, so
  // negative serials also round towards the earlier day.
  qint64 dias = qint64(std::floor(serie));
  // The 1900 system counts a 29 February 1900 that never was.
  if (!es1904 && dias < 61) ++dias;
  // Serial 1 was raised to 2 above and gives 01/01/1900. Serial 60, the day that never was, gives
  // 01/03/1900, the same as 61.
  return base.addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// Base 26 without a zero digit, hence the minus one at each step. For 28: 27 % 26 = 1 gives B, 27
// / 26 = 1 goes on, 0 gives A, and the result is "AB". Zero or less gives an empty text.
QString LibroXlsx::Letras_Columna(int columna) {
  QString r;
  while (columna > 0) {
    const int resto = (columna - 1) % 26;
    r.prepend(QChar(u'A' + resto));
    columna = (columna - 1) / 26;
  }
  return r;
}

// The inverse of Letras_Columna: "AB" is 1 * 26 + 2 = 28, in either case of letter. Returns 0,
// which is no column, for an empty text, a character outside A to Z or a column past the limit.
int LibroXlsx::Numero_Columna(const QString& letras) {
  int n = 0;
  for (QChar c : letras) {
    const QChar m = c.toUpper();
    if (m < u'A' || m > u'Z') return 0;
    n = n * 26 + (m.unicode() - u'A' + 1);
    // 16384 is the last column of the format, XFD. Testing inside the loop also keeps n from
    // overflowing on a long run of letters.
    if (n > 16384) return 0;
  }
  return n;
}

// The pointer leads into partes_ and holds only while that list is left alone; Carga keeps several
// at once and changes only hojas_ meanwhile. Names are compared exactly, case included, and null
// means there is no such part.
const QByteArray* LibroXlsx::Parte(const QString& nombre) const {
  for (const auto& e : partes_)
    if (e.nombre == nombre) return &e.datos;
  return nullptr;
}

std::optional<LibroXlsx> LibroXlsx::Abre(const QString& ruta, FallaLibro* falla, QString* error,
                                         const Avance& avance) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) {
    if (falla) *falla = FallaLibro::NoAbre;
    if (error) *error = QStringLiteral("No se puede abrir el archivo: %1").arg(f.errorString());
    return std::nullopt;
  }
  // Only the first four bytes are read here, for the signature check; the zip reader then opens
  // the path by itself.
  return Desde_Zip(
      f.read(4),
      [&](sys::FallaZip* fallaZip, QString* motivo) {
        return sys::LectorZip::Abre(ruta, sys::kLimitesLibro, fallaZip, motivo);
      },
      falla, error, avance);
}

// The same as Abre for a workbook already in memory, without progress notices.
std::optional<LibroXlsx> LibroXlsx::Abre_Datos(const QByteArray& datos, FallaLibro* falla, QString* error) {
  return Desde_Zip(
      datos.left(4),
      [&](sys::FallaZip* fallaZip, QString* motivo) {
        return sys::LectorZip::Abre_Datos(datos, sys::kLimitesLibro, fallaZip, motivo);
      },
      falla, error);
}

// The common road of both openings. abre is called only once the signature has passed, so
// something that is plainly not a zip costs no more than its first bytes. falla and error may be
// null; on success falla is set to Ninguna and error is left untouched.
std::optional<LibroXlsx> LibroXlsx::Desde_Zip(const QByteArray& inicio, const AbreZip& abre,
                                              FallaLibro* falla, QString* error, const Avance& avance) {
  auto mal = [&](FallaLibro tipo, const QString& texto) -> std::optional<LibroXlsx> {
    if (falla) *falla = tipo;
    if (error) *error = texto;
    return std::nullopt;
  };
  if (!sys::Parece_Zip(inicio)) return mal(FallaLibro::NoEsZip, kNoLibro);
  sys::FallaZip fallaZip = sys::FallaZip::Ninguna;
  QString motivo;
  const auto zip = abre(&fallaZip, &motivo);
  // An archive too large for a workbook is told as such: "not a workbook" would send the user
  // looking for the wrong fault.
  if (!zip) return fallaZip == sys::FallaZip::Excede ? mal(FallaLibro::Excede, motivo)
                                                     : mal(FallaLibro::NoEsZip, kNoLibro);
  LibroXlsx libro;
  libro.partes_.reserve(size_t(zip->Entradas()));
  for (int i = 0; i < zip->Entradas(); ++i) {
    sys::EntradaZip e{zip->Nombre(i), {}};
    // Folder entries have nothing to read but are kept with empty data, so Datos writes them out
    // again with the rest. One unreadable entry refuses the whole file.
    if (!zip->Es_Carpeta(i) && !zip->Lee(i, &e.datos, &motivo)) return mal(FallaLibro::NoEsZip, kNoLibro);
    libro.partes_.push_back(std::move(e));
  }
  FallaLibro tipo = FallaLibro::Ninguna;
  // Carga works on the parts just stored, so it has to come after the loop. It writes through its
  // falla and error without testing them, which is why it gets local variables here and not the
  // caller's pointers.
  if (!libro.Carga(&tipo, &motivo, avance)) return mal(tipo, motivo);
  if (falla) *falla = FallaLibro::Ninguna;
  return libro;
}

// Fills hojas_ from the parts. The order matters: the relationships give the part names, the
// workbook gives the sheets and the date system, and shared strings and styles must be in place
// before the first cell is read, since cells refer to both by index.
bool LibroXlsx::Carga(FallaLibro* falla, QString* error, const Avance& avance) {
  auto mal = [&](FallaLibro tipo, const QString& texto) {
    *falla = tipo;
    *error = texto;
    return false;
  };
  // The shared strings and the sheets take nearly all the time, in proportion to their size:
  // how much of them has been parsed is how far the reading went.
  qint64 total = 0, hecho = 0;
  // Starts below zero so that the first notice, 0 percent, gets through.
  int dicho = -1;
  auto lleva = [&](qint64 n) {
    if (!avance || total <= 0) return;
    const int porcentaje = int(std::min<qint64>(100, n * 100 / total));
    // Each percentage is told once at most and the figure never goes back, however often this is
    // called. With 2000 bytes in all, 500 and 510 both make 25 and only the first is told.
    if (porcentaje <= dicho) return;
    dicho = porcentaje;
    avance(porcentaje);
  };
  const QByteArray* raiz = Parte(QStringLiteral("_rels/.rels"));
  QString libro;
  if (raiz) libro = Por_Tipo(Lee_Relaciones(*raiz, {}), QStringLiteral("/officeDocument"));
  // The root relationships normally name the workbook part; without them the customary path is
  // tried before giving up.
  if (libro.isEmpty()) libro = QStringLiteral("xl/workbook.xml");
  const QByteArray* xmlLibro = Parte(libro);
  if (!xmlLibro) return mal(FallaLibro::NoEsLibro, kNoLibro);
  const QString carpeta = Carpeta_De(libro);
  const QByteArray* xmlRels = Parte(Rels_De(libro));
  // Without its relationships the workbook's sheets cannot be tied to their parts.
  if (!xmlRels) return mal(FallaLibro::Danado, kDanado);
  const auto rels = Lee_Relaciones(*xmlRels, carpeta);

  bool es1904 = false;
  {
    QXmlStreamReader x(*xmlLibro);
    while (!x.atEnd()) {
      x.readNext();
      if (!x.isStartElement()) continue;
      if (x.name() == QStringLiteral("workbookPr")) {
        const auto v = x.attributes().value(QStringLiteral("date1904"));
        es1904 = v == QStringLiteral("1") || v == QStringLiteral("true");
      } else if (x.name() == QStringLiteral("sheet")) {
        Hoja h;
        QString id;
        // The relationship id is an attribute with a namespace. It is found by its local name and
        // by having some namespace, since neither the prefix nor the address is the same in all
        // workbooks.
        for (const auto& a : x.attributes()) {
          if (a.name() == QStringLiteral("name")) h.nombre = a.value().toString();
          else if (a.name() == QStringLiteral("id") && !a.namespaceUri().isEmpty()) id = a.value().toString();
        }
        const auto r = rels.find(id);
        if (r == rels.end()) return mal(FallaLibro::Danado, kDanado);
        // Chart, dialog and macro sheets stand in the same list but hold no cells: only
        // worksheets count, so that one of them does not take a worksheet's place.
        if (!r->second.tipo.endsWith(QStringLiteral("/worksheet"))) continue;
        h.parte = r->second.destino;
        // The position in hojas_ is the sheet index that the public methods take, so it counts
        // worksheets only, in the workbook's order.
        hojas_.push_back(std::move(h));
      }
    }
    if (x.hasError()) return mal(FallaLibro::Danado, kDanado);
  }

  // Sizes are added up before any parsing so that percentages refer to the whole work; a workbook
  // without shared strings is normal and adds nothing.
  const QByteArray* ss = Parte(Por_Tipo(rels, QStringLiteral("/sharedStrings")));
  if (ss) total += ss->size();
  for (const Hoja& h : hojas_)
    if (const QByteArray* xml = Parte(h.parte)) total += xml->size();
  lleva(0);

  std::vector<QString> compartidas;
  if (ss) {
    // Read through a device, the parser takes the part a piece at a time: given the bytes at
    // once it would first decode all of them, tens of megabytes, before it told anything.
    QBuffer pieza;
    pieza.setData(*ss);
    pieza.open(QIODevice::ReadOnly);
    QXmlStreamReader x(&pieza);
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == QStringLiteral("si")) {
        // An empty string is pushed as well: cells refer to these by position, and skipping one
        // would shift those after it.
        compartidas.push_back(Texto_Rico(x));
        if (compartidas.size() % 4096 == 0) lleva(pieza.pos());
      }
    }
    if (x.hasError()) return mal(FallaLibro::Danado, kDanado);
    hecho += ss->size();
  }

  // One entry per cell style, in file order, saying whether it shows dates; the s attribute of a
  // cell is an index into it. With no styles part it stays empty and numeric cells remain numbers.
  std::vector<bool> estiloFecha;
  if (const QByteArray* st = Parte(Por_Tipo(rels, QStringLiteral("/styles")))) {
    std::map<int, QString> formatos;
    QXmlStreamReader x(*st);
    // The styles part also has xf elements in cellStyleXfs, which cells do not index. Counting
    // those would shift the whole table.
    bool enXfs = false;
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement()) {
        if (x.name() == QStringLiteral("numFmt"))
          formatos[x.attributes().value(QStringLiteral("numFmtId")).toInt()] = x.attributes().value(QStringLiteral("formatCode")).toString();
        else if (x.name() == QStringLiteral("cellXfs")) enXfs = true;
        else if (enXfs && x.name() == QStringLiteral("xf")) {
          const int id = x.attributes().value(QStringLiteral("numFmtId")).toInt();
          // Custom codes are known by now because the format puts numFmts before cellXfs. A
          // built-in id has no code here and is judged by its number.
          const auto f = formatos.find(id);
          estiloFecha.push_back(Formato_Es_Fecha(id, f == formatos.end() ? QString() : f->second));
        }
      } else if (x.isEndElement() && x.name() == QStringLiteral("cellXfs")) {
        enXfs = false;
      }
    }
  }

  for (Hoja& h : hojas_) {
    const QByteArray* xml = Parte(h.parte);
    if (!xml) return mal(FallaLibro::Danado, kDanado);
    QBuffer pieza;
    pieza.setData(*xml);
    pieza.open(QIODevice::ReadOnly);
    QXmlStreamReader x(&pieza);
    // fila and columna hold the last position seen, because rows and cells may leave out their
    // reference and then follow the one before.
    int fila = 0, columna = 0, filas = 0;
    while (!x.atEnd()) {
      x.readNext();
      if (!x.isStartElement()) continue;
      if (x.name() == QStringLiteral("row")) {
        const auto r = x.attributes().value(QStringLiteral("r"));
        fila = r.isEmpty() ? fila + 1 : r.toInt();
        columna = 0;
        if (++filas % 256 == 0) lleva(hecho + pieza.pos());
      } else if (x.name() == QStringLiteral("c")) {
        const auto a = x.attributes();
        const QString ref = a.value(QStringLiteral("r")).toString();
        if (ref.isEmpty()) {
          ++columna;
        } else {
          // Splits a reference at the first character that is not a letter: "B7" gives column 2
          // and row 7. A bad column becomes 0 and the cell is dropped further down.
          qsizetype i = 0;
          while (i < ref.size() && ref[i].isLetter()) ++i;
          columna = Numero_Columna(ref.left(i));
          const int f = ref.mid(i).toInt();
          if (f > 0) fila = f;
        }
        const QString tipo = a.value(QStringLiteral("t")).toString();
        const int estilo = a.value(QStringLiteral("s")).toInt();
        QString v, enLinea;
        bool formula = false;
        // Consumes the cell up to its closing tag, so the outer loop does not meet its children.
        // The formula's own text is skipped; only its presence matters, for cells whose result was
        // not stored.
        while (!x.atEnd()) {
          x.readNext();
          if (x.isStartElement()) {
            if (x.name() == QStringLiteral("v")) v = x.readElementText();
            else if (x.name() == QStringLiteral("is")) enLinea = Texto_Rico(x);
            else {
              formula = formula || x.name() == QStringLiteral("f");
              x.skipCurrentElement();
            }
          } else if (x.isEndElement() && x.name() == QStringLiteral("c")) {
            break;
          }
        }
        Hoja::Leida leida;
        QString& texto = leida.texto;
        // A formula with a stored value goes on to the branches below like any other cell. The two
        // text types are left out because an empty text is a valid result for them.
        if (formula && v.isEmpty() && tipo != QStringLiteral("str") && tipo != QStringLiteral("inlineStr")) {
          // Writers that do not calculate leave the value out; an empty cell would hide it.
          leida.tipo = TipoCelda::SinCalcular;
        } else if (tipo == QStringLiteral("s")) {
          bool ok = false;
          const int n = v.toInt(&ok);
          // An index outside the table means strings and sheet do not belong together; the
          // workbook is refused rather than shown with wrong texts.
          if (!ok || n < 0 || size_t(n) >= compartidas.size()) return mal(FallaLibro::Danado, kDanado);
          texto = compartidas[size_t(n)];
        } else if (tipo == QStringLiteral("inlineStr")) {
          texto = enLinea;
        } else if (tipo == QStringLiteral("b")) {
          leida.tipo = TipoCelda::Logico;
          texto = v.trimmed() == QStringLiteral("1") || v.trimmed() == QStringLiteral("true") ? QStringLiteral("VERDADERO") : QStringLiteral("FALSO");
        } else if (tipo == QStringLiteral("str")) {
          texto = v;
        } else if (tipo == QStringLiteral("e")) {
          leida.tipo = TipoCelda::Error;
          texto = v;
        } else if (tipo == QStringLiteral("d")) {
          // Cells that store an ISO date keep the first ten characters, so "2024-05-17T08:30:00"
          // reads 17/05/2024. What does not parse stays as the text it is.
          const QDate d = QDate::fromString(v.left(10), Qt::ISODate);
          if (d.isValid()) leida.tipo = TipoCelda::Fecha;
          texto = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v;
        } else if (!v.isEmpty()) {
          bool ok = false;
          const double n = v.toDouble(&ok);
          if (!ok) {
            texto = v;
          } else if (estilo >= 0 && size_t(estilo) < estiloFecha.size() && estiloFecha[size_t(estilo)]) {
            // numero is not set for a date, and Numero gives nothing for it; callers have the text
            // and the type. A serial out of range gives an empty text, and the cell is then not
            // stored.
            leida.tipo = TipoCelda::Fecha;
            texto = Fecha_Texto(n, es1904);
          } else {
            leida.tipo = TipoCelda::Numero;
            leida.numero = n;
            texto = Numero_Texto(n);
          }
        }
        // Cells with no text are left out, so a missing key is what Tipo_Celda reports as Vacia.
        // The one exception is the uncalculated formula, which has to stay visible.
        if (fila > 0 && columna > 0 && (!texto.isEmpty() || leida.tipo == TipoCelda::SinCalcular))
          h.leidas[{fila, columna}] = std::move(leida);
      }
    }
    if (x.hasError()) return mal(FallaLibro::Danado, kDanado);
    hecho += xml->size();
  }
  // The last rows of a sheet seldom fall on a multiple of 256, so the end is told explicitly.
  lleva(total);
  return true;
}

QString LibroXlsx::Nombre_Hoja(int hoja) const {
  return hoja >= 0 && hoja < Hojas() ? hojas_[size_t(hoja)].nombre : QString();
}

// The text as converted on loading or as last set; an unknown sheet or a cell not stored gives an
// empty one.
QString LibroXlsx::Celda(int hoja, int fila, int columna) const {
  if (hoja < 0 || hoja >= Hojas()) return {};
  const auto& l = hojas_[size_t(hoja)].leidas;
  const auto i = l.find({fila, columna});
  return i == l.end() ? QString() : i->second.texto;
}

// Only cells of type Numero have a value: a text that looks like a number, or a date, gives
// nullopt.
std::optional<double> LibroXlsx::Numero(int hoja, int fila, int columna) const {
  if (hoja < 0 || hoja >= Hojas()) return std::nullopt;
  const auto& l = hojas_[size_t(hoja)].leidas;
  const auto i = l.find({fila, columna});
  if (i == l.end() || i->second.tipo != TipoCelda::Numero) return std::nullopt;
  return i->second.numero;
}

TipoCelda LibroXlsx::Tipo_Celda(int hoja, int fila, int columna) const {
  if (hoja < 0 || hoja >= Hojas()) return TipoCelda::Vacia;
  const auto& l = hojas_[size_t(hoja)].leidas;
  const auto i = l.find({fila, columna});
  return i == l.end() ? TipoCelda::Vacia : i->second.tipo;
}

int LibroXlsx::Ultima_Fila(int hoja) const {
  if (hoja < 0 || hoja >= Hojas() || hojas_[size_t(hoja)].leidas.empty()) return 0;
  // The map is ordered by row before column, so its last key has the largest row.
  return hojas_[size_t(hoja)].leidas.rbegin()->first.first;
}

int LibroXlsx::Ultima_Columna(int hoja) const {
  if (hoja < 0 || hoja >= Hojas()) return 0;
  int c = 0;
  // The largest column may be in any row, so this goes through the cells of the sheet each time;
  // keep the result when looping over columns.
  for (const auto& [pos, texto] : hojas_[size_t(hoja)].leidas) c = std::max(c, pos.second);
  return c;
}

// Positions outside the sheet are ignored without notice. The style counts only where the sheet
// has no cell with a style of its own, and a negative one means none; Hoja_Reescrita settles that
// on saving.
void LibroXlsx::Fija_Texto(int hoja, int fila, int columna, const QString& texto, int estilo) {
  if (hoja < 0 || hoja >= Hojas() || fila < 1 || columna < 1) return;
  Hoja& h = hojas_[size_t(hoja)];
  // escritas is what gets saved and leidas is what gets read back, so both must change together.
  // An empty text still goes into escritas, to blank the cell in the file, but leaves leidas, so
  // that it reads as Vacia.
  h.escritas[{fila, columna}] = Valor{Valor::Texto, texto, 0, estilo};
  if (texto.isEmpty()) h.leidas.erase({fila, columna});
  else h.leidas[{fila, columna}] = {texto, TipoCelda::Texto};
}

void LibroXlsx::Fija_Numero(int hoja, int fila, int columna, double valor, int estilo) {
  if (hoja < 0 || hoja >= Hojas() || fila < 1 || columna < 1) return;
  Hoja& h = hojas_[size_t(hoja)];
  h.escritas[{fila, columna}] = Valor{Valor::Numero, {}, valor, estilo};
  // The exact value is what Numero returns from now on, while the file gets the text of 15 digits:
  // a third is saved as 0.333333333333333.
  h.leidas[{fila, columna}] = {Numero_Texto(valor), TipoCelda::Numero, valor};
}

void LibroXlsx::Fija_Ancho_Columna(int hoja, int columna, double ancho) {
  if (hoja < 0 || hoja >= Hojas() || columna < 1) return;
  // On saving, the widths set here replace the sheet's whole cols element, so the columns not set
  // here do not keep the width they had there.
  hojas_[size_t(hoja)].anchos[columna] = ancho;
}

// The sheet's XML with the written cells merged into its sheet data. Only that element (and the
// column widths and the used range, when they change) is rebuilt; the rest of the part is kept
// byte for byte, and so are the cells and rows nobody wrote.
QByteArray LibroXlsx::Hoja_Reescrita(const Hoja& hoja, const QByteArray& xmlBytes) const {
  QString xml = QString::fromUtf8(xmlBytes);
  // The first capture is the namespace prefix with its colon, such as "x:", or empty. The new tags
  // below are built with it, because a tag without the prefix would not belong to the sheet's
  // namespace.
  static const QRegularExpression reInicio(QStringLiteral("<((?:[A-Za-z_][\\w.-]*:)?)sheetData(\\s[^>]*)?(/?)>"));
  const auto m = reInicio.match(xml);
  if (!m.hasMatch()) return xmlBytes;
  const QString prefijo = m.captured(1);
  const qsizetype inicio = m.capturedStart();
  qsizetype fin;
  QString fragmento;
  if (m.captured(3) == QStringLiteral("/")) {
    fin = m.capturedEnd();
  } else {
    const QString cierre = QStringLiteral("</") + prefijo + QStringLiteral("sheetData>");
    const qsizetype c = xml.indexOf(cierre, m.capturedEnd());
    if (c < 0) return xmlBytes;
    fragmento = xml.mid(m.capturedEnd(), c - m.capturedEnd());
    fin = c + cierre.size();
  }

  // A row taken apart: its opening tag and the complete XML of its cells by column. New cells can
  // then be put in or exchanged without touching the neighbours.
  struct Fila {
    QString etiqueta;  // the row's start tag, without "/>"
    std::map<int, QString> celdas;
  };
  std::map<int, Fila> filas;
  {
    QXmlStreamReader x(QStringLiteral("<r>") + fragmento + QStringLiteral("</r>"));
    // The fragment has been cut away from the root element where its prefixes are declared. With
    // namespace processing on, an attribute with a prefix on a row would be an error.
    x.setNamespaceProcessing(false);
    qint64 antes = 0;
    int fila = 0, columna = 0;
    qint64 inicioCelda = -1;
    int columnaCelda = 0;
    QString refCelda;
    // Must be the same text the reader was given, wrapper included, because the reader's offsets
    // are used to cut pieces out of it.
    const QString texto = QStringLiteral("<r>") + fragmento + QStringLiteral("</r>");
    while (!x.atEnd()) {
      // The offset before reading a token is where that token begins and the one after it is where
      // it ends, which gives the bounds of each tag.
      antes = x.characterOffset();
      x.readNext();
      if (x.isStartElement() && x.name() == QStringLiteral("row")) {
        const auto r = x.attributes().value(QStringLiteral("r"));
        fila = r.isEmpty() ? fila + 1 : r.toInt();
        columna = 0;
        QString etiqueta = texto.mid(antes, x.characterOffset() - antes);
        // An empty row is turned into an open one because the closing tag is added to each row
        // when the data is put together.
        if (etiqueta.endsWith(QStringLiteral("/>"))) etiqueta.chop(2), etiqueta += u'>';
        // spans tells which columns the row covers and is optional. A new cell could fall outside
        // it, so it goes.
        static const QRegularExpression reSpans(QStringLiteral("\\sspans=\"[^\"]*\""));
        etiqueta.remove(reSpans);
        // Rows are about to be sorted together with new ones, so a number that was implied by the
        // order has to be written: an unnumbered row after row 4 gets r="5". The same is done for
        // cells below.
        if (r.isEmpty()) etiqueta.insert(etiqueta.indexOf(QStringLiteral("row")) + 3, QStringLiteral(" r=\"%1\"").arg(fila));
        filas[fila].etiqueta = etiqueta;
      } else if (x.isStartElement() && x.name() == QStringLiteral("c")) {
        refCelda = x.attributes().value(QStringLiteral("r")).toString();
        if (refCelda.isEmpty()) {
          ++columna;
        } else {
          qsizetype i = 0;
          while (i < refCelda.size() && refCelda[i].isLetter()) ++i;
          columna = Numero_Columna(refCelda.left(i));
        }
        columnaCelda = columna;
        inicioCelda = antes;
      } else if (x.isEndElement() && x.name() == QStringLiteral("c") && inicioCelda >= 0) {
        QString celda = texto.mid(inicioCelda, x.characterOffset() - inicioCelda);
        if (refCelda.isEmpty())
          celda.insert(celda.indexOf(u'c', 1) + 1,
                       QStringLiteral(" r=\"%1%2\"").arg(Letras_Columna(columnaCelda)).arg(fila));
        filas[fila].celdas[columnaCelda] = celda;
        inicioCelda = -1;
      }
    }
    if (x.hasError()) return xmlBytes;
  }

  // Applied only to the cell's opening tag, up to the first ">", so that nothing in its content
  // can be taken for a style.
  static const QRegularExpression reEstilo(QStringLiteral("\\ss=\"(\\d+)\""));
  for (const auto& [pos, valor] : hoja.escritas) {
    // Creates the row when the sheet has none with that number; the empty tag is the sign of a new
    // one.
    Fila& f = filas[pos.first];
    if (f.etiqueta.isEmpty()) f.etiqueta = QStringLiteral("<%1row r=\"%2\">").arg(prefijo).arg(pos.first);
    int estilo = valor.estilo;
    const auto viejo = f.celdas.find(pos.second);
    if (viejo != f.celdas.end()) {
      const auto e = reEstilo.match(viejo->second.left(viejo->second.indexOf(u'>')));
      // The style already in the sheet wins over the one asked for, so filling in a prepared
      // template keeps its look.
      if (e.hasMatch()) estilo = e.captured(1).toInt();
    }
    const QString ref = Letras_Columna(pos.second) + QString::number(pos.first);
    const QString s = estilo >= 0 ? QStringLiteral(" s=\"%1\"").arg(estilo) : QString();
    QString celda;
    // The arguments go in by one call so that they are replaced in a single pass: a user's text
    // containing "%2" stays as it is. Text is written inline, which leaves the shared strings part
    // alone, and with its spaces preserved.
    if (valor.tipo == Valor::Numero)
      celda = QStringLiteral("<%1c r=\"%2\"%3><%1v>%4</%1v></%1c>").arg(prefijo, ref, s, Numero_Texto(valor.numero));
    else if (valor.texto.isEmpty())
      celda = QStringLiteral("<%1c r=\"%2\"%3/>").arg(prefijo, ref, s);
    else
      celda = QStringLiteral("<%1c r=\"%2\"%3 t=\"inlineStr\"><%1is><%1t xml:space=\"preserve\">%4</%1t></%1is></%1c>")
                  .arg(prefijo, ref, s, Escapa(valor.texto));
    // The old cell is replaced as a whole, so a formula it had goes with it.
    f.celdas[pos.second] = celda;
  }

  // The maps are in ascending order, which the format asks of rows and of cells within a row.
  // Writing B3 in a sheet with rows 1 and 5 puts row 3 between them.
  QString datos = u'<' + prefijo + QStringLiteral("sheetData>");
  int ultimaFila = 0, ultimaColumna = 0;
  for (const auto& [n, f] : filas) {
    datos += f.etiqueta;
    for (const auto& [c, celda] : f.celdas) {
      datos += celda;
      ultimaColumna = std::max(ultimaColumna, c);
    }
    datos += QStringLiteral("</") + prefijo + QStringLiteral("row>");
    ultimaFila = std::max(ultimaFila, n);
  }
  datos += QStringLiteral("</") + prefijo + QStringLiteral("sheetData>");

  // All that comes before the sheet data. The widths are added at its end because the format wants
  // cols directly in front of sheetData.
  QString cabeza = xml.left(inicio);
  if (!hoja.anchos.empty()) {
    static const QRegularExpression reCols(QStringLiteral("<cols>.*?</cols>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    cabeza.remove(reCols);
    QString cols = QStringLiteral("<cols>");
    for (const auto& [c, ancho] : hoja.anchos)
      cols += QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"%2\" customWidth=\"1\"/>").arg(c).arg(ancho);
    cols += QStringLiteral("</cols>");
    cabeza += cols;
  }
  // The used range starts at A1 whatever the first cell is: last column 4 and last row 12 give
  // "A1:D12". With no cells the old range is left.
  if (ultimaFila > 0 && ultimaColumna > 0) {
    static const QRegularExpression reDim(QStringLiteral("<dimension ref=\"[^\"]*\"/>"));
    cabeza.replace(reDim, QStringLiteral("<dimension ref=\"A1:%1%2\"/>").arg(Letras_Columna(ultimaColumna)).arg(ultimaFila));
  }
  return (cabeza + datos + xml.mid(fin)).toUtf8();
}

QByteArray LibroXlsx::Datos() const {
  // Works on a copy, so partes_ keeps the sheets as they were loaded and the pending cells stay
  // pending. Saving twice applies the same writes to the same starting XML and does not pile them
  // up.
  std::vector<sys::EntradaZip> partes = partes_;
  for (const Hoja& h : hojas_) {
    if (h.escritas.empty() && h.anchos.empty()) continue;
    for (auto& p : partes)
      if (p.nombre == h.parte) p.datos = Hoja_Reescrita(h, p.datos);
  }
  return sys::Escribe_Zip(partes);
}

// QSaveFile writes to a temporary file and puts it in place only on commit, so a save that fails
// leaves an earlier file at that path as it was.
bool LibroXlsx::Guarda(const QString& ruta, QString* error) const {
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) {
    if (error) *error = f.errorString();
    return false;
  }
  const QByteArray datos = Datos();
  // An empty result means the archive could not be formed; committing it would replace the user's
  // workbook with an empty file.
  if (datos.isEmpty()) {
    f.cancelWriting();
    if (error) *error = kNoSeFormo;
    return false;
  }
  if (f.write(datos) != datos.size() || !f.commit()) {
    if (error) *error = f.errorString();
    return false;
  }
  return true;
}

// Builds the smallest set of parts that makes a workbook and fills hojas_ directly, without going
// through Carga. The content types, the relationships and the parts must agree on the names
// sheet1.xml, sheet2.xml and so on; a change in one of the three loops' names needs the others.
LibroXlsx LibroXlsx::Nuevo(const std::vector<QString>& hojas) {
  LibroXlsx libro;
  auto agrega = [&](const QString& nombre, const QString& xml) {
    libro.partes_.push_back({nombre, xml.toUtf8()});
  };
  const QString cabecera = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
  QString tipos = cabecera +
                  QStringLiteral("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                  "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                  "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                  "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                  "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>");
  QString libroXml = cabecera +
                     QStringLiteral("<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>");
  QString rels = cabecera + QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
  for (size_t i = 0; i < hojas.size(); ++i) {
    const QString n = QString::number(i + 1);
    tipos += QStringLiteral("<Override PartName=\"/xl/worksheets/sheet") + n +
             QStringLiteral(".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>");
    libroXml += QStringLiteral("<sheet name=\"") + Escapa(hojas[i]) + QStringLiteral("\" sheetId=\"") + n + QStringLiteral("\" r:id=\"rId") + n + QStringLiteral("\"/>");
    rels += QStringLiteral("<Relationship Id=\"rId") + n +
            QStringLiteral("\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet") +
            n + QStringLiteral(".xml\"/>");
  }
  tipos += QStringLiteral("</Types>");
  libroXml += QStringLiteral("</sheets></workbook>");
  // Sheets take rId1 up to their count, so styles gets the next free id: with three sheets it is
  // rId4.
  rels += QStringLiteral("<Relationship Id=\"rId") + QString::number(hojas.size() + 1) +
          QStringLiteral("\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
          "</Relationships>");
  agrega(QStringLiteral("[Content_Types].xml"), tipos);
  agrega(QStringLiteral("_rels/.rels"),
         cabecera + QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                    "</Relationships>"));
  agrega(QStringLiteral("xl/workbook.xml"), libroXml);
  agrega(QStringLiteral("xl/_rels/workbook.xml.rels"), rels);
  // The positions in cellXfs are the style numbers to pass to Fija_Texto and Fija_Numero in a new
  // workbook: 0 is plain, 1 is bold, centred and wrapped on grey with borders, 2 is plain with
  // borders. The first two fills are reserved by Excel, so the grey one has to be the third.
  agrega(QStringLiteral("xl/styles.xml"),
         cabecera + QStringLiteral("<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                    "<fonts count=\"2\"><font><sz val=\"10\"/><name val=\"Arial\"/></font>"
                    "<font><b/><sz val=\"10\"/><name val=\"Arial\"/></font></fonts>"
                    "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
                    "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFD9D9D9\"/><bgColor indexed=\"64\"/></patternFill></fill></fills>"
                    "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
                    "<border><left style=\"thin\"/><right style=\"thin\"/><top style=\"thin\"/><bottom style=\"thin\"/><diagonal/></border></borders>"
                    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
                    "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
                    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"2\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyFill=\"1\" applyBorder=\"1\" applyAlignment=\"1\">"
                    "<alignment horizontal=\"center\" vertical=\"center\" wrapText=\"1\"/></xf>"
                    "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyBorder=\"1\"/></cellXfs>"
                    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
                    "</styleSheet>"));
  for (size_t i = 0; i < hojas.size(); ++i) {
    const QString parte = QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1);
    // The sheet starts with an empty sheetData and a range of A1; Hoja_Reescrita looks for these
    // two elements when the cells are saved.
    agrega(parte, cabecera + QStringLiteral("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                             "<dimension ref=\"A1\"/><sheetData/></worksheet>"));
    libro.hojas_.push_back(Hoja{hojas[i], parte, {}, {}, {}});
  }
  return libro;
}

}  // namespace zqv::hoja
