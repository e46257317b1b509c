#include "report/DocumentoReporte.h"

#include <QFileInfo>
#include <QUrl>
#include <cmath>

#include "core/Busquedas.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/Texto1252.h"

namespace zqv::report {

namespace {

// Elements that have no end tag.
bool Es_Vacio(QStringView nombre) {
  static const QLatin1String vacios[] = {QLatin1String("img"), QLatin1String("input"), QLatin1String("meta"),
                                         QLatin1String("br"),  QLatin1String("hr"),    QLatin1String("link"),
                                         QLatin1String("col")};
  for (const QLatin1String v : vacios)
    if (nombre.size() == v.size() && nombre.compare(v, Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool Es_Letra(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool Es_Letra_O_Cifra(QChar c) { return Es_Letra(c) || (c >= u'0' && c <= u'9'); }

// Text in the code page; a character it cannot hold becomes a character reference, so no
// letter of a name is lost on the way.
QByteArray Codifica(const QString& texto) {
  QByteArray bytes;
  bytes.reserve(texto.size() + 2);
  bool ascii = true;
  for (QChar c : texto) {
    if (c.unicode() >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) return texto.toLatin1();
  for (char32_t c : texto.toUcs4()) {
    if (c < 0x80) {
      bytes.append(char(c));
      continue;
    }
    const QString uno = QString::fromUcs4(&c, 1);
    const QByteArray b = sys::Codifica_1252(uno);
    if (b.size() == 1 && b[0] != '?') {
      bytes.append(b);
    } else {
      bytes.append("&#" + QByteArray::number(uint(c)) + ';');
    }
  }
  return bytes;
}

}  // namespace

bool DocumentoReporte::Abre(const QString& ruta, QString* error) {
  mAbiertos.clear();
  mFalla.clear();
  mArchivo = std::make_unique<sys::ArchivoNuevo>(ruta);
  if (!mArchivo->open(QIODevice::WriteOnly)) {
    if (error)
      *error = QStringLiteral("No se puede crear el documento %1: %2").arg(ruta, mArchivo->errorString());
    return false;
  }
  return true;
}

void DocumentoReporte::Escribe(const QString& texto) { mArchivo->write(Codifica(texto)); }

void DocumentoReporte::Linea(const QString& html) {
  Sigue_Etiquetas(html);
  Escribe(html);
  mArchivo->write("\r\n", 2);
}

void DocumentoReporte::Texto(const QString& html) {
  Sigue_Etiquetas(html);
  Escribe(html);
}

void DocumentoReporte::Sigue_Etiquetas(const QString& html) {
  // The tags of the line, "<", an optional "/", a name of letters and digits that starts with a
  // letter, and whatever follows up to the next ">": the report writes every tag so. Read by
  // hand, as every line of a large report passes here.
  const qsizetype n = html.size();
  qsizetype i = html.indexOf(u'<');
  while (i >= 0 && i < n) {
    qsizetype j = i + 1;
    const bool cierre = j < n && html[j] == u'/';
    if (cierre) ++j;
    const qsizetype inicio = j;
    if (j < n && Es_Letra(html[j]))
      while (j < n && Es_Letra_O_Cifra(html[j])) ++j;
    const qsizetype fin = j > inicio ? html.indexOf(u'>', j) : -1;
    if (fin < 0) {
      i = html.indexOf(u'<', i + 1);
      continue;
    }
    i = html.indexOf(u'<', fin + 1);
    // The names are kept in lower case; the tag is looked at where it lies.
    const QStringView nombre = QStringView(html).mid(inicio, j - inicio);
    if (Es_Vacio(nombre)) continue;
    if (!cierre) {
      mAbiertos.append(nombre.toString().toLower());
    } else if (!mAbiertos.isEmpty() && nombre.compare(mAbiertos.last(), Qt::CaseInsensitive) == 0) {
      mAbiertos.removeLast();
    } else if (mFalla.isEmpty()) {
      mFalla = QStringLiteral("</%1> sin su elemento (abiertos: %2)")
                   .arg(nombre.toString().toLower(), mAbiertos.join(QLatin1Char(' ')));
    }
  }
}

void DocumentoReporte::Cierra_Hasta(int profundidad) {
  QString cierre;
  while (mAbiertos.size() > profundidad) cierre += QStringLiteral("</%1>").arg(mAbiertos.takeLast());
  if (!cierre.isEmpty()) {
    Escribe(cierre);
    mArchivo->write("\r\n", 2);
  }
}

QString DocumentoReporte::Falla_Estructura() const {
  if (!mFalla.isEmpty()) return mFalla;
  if (!mAbiertos.isEmpty())
    return QStringLiteral("elementos sin cerrar: %1").arg(mAbiertos.join(QLatin1Char(' ')));
  return QString();
}

bool DocumentoReporte::Termina(QString* error) {
  // A write the disk refused on the way is met here: the writer keeps its first failure.
  if (!mArchivo || !mArchivo->Confirma()) {
    if (error)
      *error =
          QStringLiteral("No se pudo escribir el documento %1: %2")
              .arg(mArchivo ? mArchivo->Ruta() : QString(), mArchivo ? mArchivo->errorString() : QString());
    return false;
  }
  return true;
}

void DocumentoReporte::Descarta() {
  if (mArchivo) mArchivo->Descarta();
}

QString Escapa_Html(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto) {
    switch (c.unicode()) {
      case '&':
        r += QStringLiteral("&amp;");
        break;
      case '<':
        r += QStringLiteral("&lt;");
        break;
      case '>':
        r += QStringLiteral("&gt;");
        break;
      case '"':
        r += QStringLiteral("&quot;");
        break;
      case '\'':
        r += QStringLiteral("&#39;");
        break;
      default:
        r += c;
    }
  }
  return r;
}

QString Texto_Valor(const QVariant& valor) { return core::Texto_Campo(valor); }

QString Html(const QVariant& valor) { return Escapa_Html(Texto_Valor(valor)); }

QString Html_O_Nbsp(const QVariant& valor) { return valor.isNull() ? QStringLiteral("&nbsp;") : Html(valor); }

QString Url_Aplicacion(const QString& rutaAplicacion) {
  QString ruta = sys::Ruta_Aplicacion(rutaAplicacion);
  if (ruta.isEmpty()) ruta = sys::Carpeta_Aplicacion() + QLatin1Char('/');
  return Escapa_Html(QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath()).toString(QUrl::FullyEncoded));
}

QString Salto_Pagina() { return QStringLiteral("<div style='page-break-before:always'></div>"); }

}  // namespace zqv::report
