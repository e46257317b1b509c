/*
 * Scans ribbon markup with a streaming XML reader and reports which callbacks its elements name,
 * which static attributes stand beside their callback, and which ids repeat. Each public function
 * makes its own pass over the text and keeps nothing between calls. Two of them share one table of
 * callback names, from which the static names are derived. Malformed markup ends a pass early, so
 * the result then covers just what came before the fault.
 */
#include "addin/anfitrion/MarcadoCinta.h"

#include <QSet>
#include <QXmlStreamReader>

namespace ostrivale::anfitrion {

namespace {

// Callback attributes of the ribbon markup; a name that starts with "get" has a static twin.
const QStringList kLlamadas = {
    QStringLiteral("onLoad"),
    QStringLiteral("loadImage"),
    QStringLiteral("onAction"),
    QStringLiteral("onChange"),
    QStringLiteral("getVisible"),
    QStringLiteral("getEnabled"),
    QStringLiteral("getLabel"),
    QStringLiteral("getImage"),
    QStringLiteral("getScreentip"),
    QStringLiteral("getSupertip"),
    QStringLiteral("getKeytip"),
    QStringLiteral("getShowLabel"),
    QStringLiteral("getShowImage"),
    QStringLiteral("getSize"),
    QStringLiteral("getDescription"),
    QStringLiteral("getTitle"),
    QStringLiteral("getContent"),
    QStringLiteral("getPressed"),
    QStringLiteral("getText"),
    QStringLiteral("getItemCount"),
    QStringLiteral("getItemLabel"),
    QStringLiteral("getItemID"),
    QStringLiteral("getSelectedItemID"),
    QStringLiteral("getSelectedItemIndex"),
    QStringLiteral("getHelperText"),
};

// The static twin of a "getX" callback: "x", with "image" also standing for imageMso.
QStringList Gemelos(const QString& llamada) {
  // Cuts the "get" and lowers one letter: "getItemID" gives "itemID". The argument must be longer
  // than three characters, since base[0] has to exist.
  QString base = llamada.mid(3);
  base[0] = base[0].toLower();
  if (base == QLatin1String("image")) return {QStringLiteral("image"), QStringLiteral("imageMso")};
  if (base == QLatin1String("content")) return {};  // dynamicMenu has no static content
  return {base};
}

}  // namespace

std::vector<LlamadaCinta> LlamadasDe(const QString& xml, QString* error) {
  std::vector<LlamadaCinta> r;
  QXmlStreamReader lector(xml);
  while (!lector.atEnd()) {
    if (lector.readNext() != QXmlStreamReader::StartElement) continue;
    const auto atributos = lector.attributes();
    QString id = atributos.value(QLatin1String("id")).toString();
    // Built-in controls carry idMso instead of id; with neither, idControl stays empty.
    if (id.isEmpty()) id = atributos.value(QLatin1String("idMso")).toString();
    const QString tag = atributos.value(QLatin1String("tag")).toString();
    for (const auto& a : atributos)
      if (kLlamadas.contains(a.name().toString()))
        r.push_back({a.name().toString(), a.value().toString(), id, tag});
  }
  // An error also puts the reader at its end, so a fault shows up here; *error is left untouched
  // when the markup is well formed.
  if (lector.hasError() && error) *error = lector.errorString();
  return r;
}

QStringList GemelosEstaticos(const QString& xml) {
  QStringList r;
  QXmlStreamReader lector(xml);
  while (!lector.atEnd()) {
    if (lector.readNext() != QXmlStreamReader::StartElement) continue;
    const auto atributos = lector.attributes();
    for (const auto& a : atributos) {
      const QString nombre = a.name().toString();
      // Drops onAction and its like before Gemelos cuts three characters off the name.
      if (!nombre.startsWith(QLatin1String("get")) || !kLlamadas.contains(nombre)) continue;
      // getImage beside both image and imageMso gives two entries, the first reading "button b1:
      // image with getImage".
      for (const QString& gemelo : Gemelos(nombre))
        if (atributos.hasAttribute(gemelo))
          r << lector.name().toString() + QLatin1Char(' ') + atributos.value(QLatin1String("id")).toString() +
                   QStringLiteral(": ") + gemelo + QStringLiteral(" with ") + nombre;
    }
  }
  return r;
}

QStringList IdsRepetidos(const QString& xml) {
  QSet<QString> vistos;
  QStringList r;
  QXmlStreamReader lector(xml);
  while (!lector.atEnd()) {
    if (lector.readNext() != QXmlStreamReader::StartElement) continue;
    const QString id = lector.attributes().value(QLatin1String("id")).toString();
    if (id.isEmpty()) continue;
    // Each occurrence after the first is listed, so an id used three times appears twice.
    if (vistos.contains(id)) r << id;
    vistos.insert(id);
  }
  return r;
}

}  // namespace ostrivale::anfitrion
