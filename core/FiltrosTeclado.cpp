#include "core/FiltrosTeclado.h"

#include <QStringList>
#include <QStringView>

namespace zqv::core {

namespace {

// Every accented capital in the sets lies in Latin-1, where Unicode and Windows-1252 agree, so the
// sets can be kept as readable text and compared by code.
QStringView Conjunto(int tipo) {
  switch (tipo) {
    case 0:
      return u" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.&,-_\\/~°";
    case 1:
      return u"1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.&,-_/\\~°";
    case 2:
      return u"1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZ&";
    case 3:
      return u"1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZ&-/\\";
    case 4:
      return u" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.&";
    case 5:
      return u" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZ_-@.";
    case 6:
      return u" ABCDEFGHIJKLMNÑOPQRSTUVWXYZ1234567890ÁÉÍÓÚÜ.";
    case 7:
      return u" ABCDEFGHIJKLMNÑOPQRSTUVWXYZ1234567890ÁÉÍÓÚÜ.,:-_;";
    case 10:
      return u"1234567890.";
    case 11:
      return u"1234567890";
    case 12:
      return u"1234567890,.";
    case 13:
      return u"1234567890 -:";
    case 14:
      return u"-1234567890.";
    case 15:
      return u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ";
    default:
      return {};
  }
}

}  // namespace

QString Caracteres_Validos(int tipo) { return Conjunto(tipo).toString(); }

QString Descripcion_Caracteres(int tipo) { return Descripcion_Conjunto(Conjunto(tipo)); }

namespace {

// The letters of a set, named so that a letter it refuses is seen not to be among them: "letras"
// alone, said while "Ö" was refused, told the user it took every letter.
QString Descripcion_Letras(QStringView conjunto) {
  QStringList otras;
  int basicas = 0;
  for (const QChar c : conjunto) {
    if (!c.isLetter()) continue;
    if (c >= u'A' && c <= u'Z')
      ++basicas;
    else
      otras << QString(c);
  }
  if (basicas < 26) {
    QStringList todas;
    for (const QChar c : conjunto)
      if (c.isLetter()) todas << QString(c);
    return QStringLiteral("las letras %1").arg(todas.join(QStringLiteral(", ")));
  }
  if (otras.isEmpty()) return QStringLiteral("letras (de la A a la Z, sin Ñ ni acentos)");
  if (otras == QStringList{QStringLiteral("Ñ")})
    return QStringLiteral("letras (de la A a la Z y la Ñ, sin acentos)");
  return QStringLiteral("letras (de la A a la Z, %1)").arg(otras.join(QStringLiteral(", ")));
}

}  // namespace

QString Descripcion_Conjunto(QStringView conjunto) {
  QStringList partes;
  QStringList signos;
  bool letras = false, cifras = false, espacio = false;
  for (const QChar c : conjunto) {
    if (c.isLetter())
      letras = true;
    else if (c.isDigit())
      cifras = true;
    else if (c == u' ')
      espacio = true;
    else
      signos << QString(c);
  }
  if (letras) partes << Descripcion_Letras(conjunto);
  if (cifras) partes << QStringLiteral("números");
  if (espacio) partes << QStringLiteral("espacios");
  if (signos.size() == 1)
    partes << QStringLiteral("el signo ") + signos.front();
  else if (!signos.isEmpty())
    partes << QStringLiteral("los signos ") + signos.join(u' ');
  if (partes.size() < 2) return partes.join(QString());
  const QString ultima = partes.takeLast();
  return partes.join(QStringLiteral(", ")) + QStringLiteral(" y ") + ultima;
}

int Mayuscula_Ansi(int codigo) {
  if (codigo >= 'a' && codigo <= 'z') return codigo - 32;
  // à..þ map to À..Þ, except the division sign that sits between them.
  if (codigo >= 0xE0 && codigo <= 0xFE && codigo != 0xF7) return codigo - 32;
  switch (codigo) {
    case 0x9A:
      return 0x8A;  // š
    case 0x9C:
      return 0x8C;  // œ
    case 0x9E:
      return 0x8E;  // ž
    case 0xFF:
      return 0x9F;  // ÿ
    default:
      return codigo;
  }
}

int Valida_Caracter(int KeyAscii, int tipo) { return Valida_En_Conjunto(KeyAscii, Conjunto(tipo)); }

int Valida_En_Conjunto(int KeyAscii, QStringView conjunto) {
  if (KeyAscii == kTeclaRetroceso || KeyAscii == kTeclaEnter || KeyAscii == kTeclaEscape) return KeyAscii;
  if (KeyAscii <= 0 || KeyAscii > 0xFF) return 0;
  const int mayuscula = Mayuscula_Ansi(KeyAscii);
  // Codes 0x80..0x9F are not Latin-1; no set holds them, so comparing by code stays exact.
  if (mayuscula >= 0x80 && mayuscula <= 0x9F) return 0;
  return conjunto.contains(QChar(mayuscula)) ? KeyAscii : 0;
}

QString Mayuscula(int KeyAscii) { return QString(QChar(ushort(KeyAscii))).toUpper(); }

bool Abre_Editor_Celda(int KeyAscii) {
  if (KeyAscii == kTeclaEnter) return true;
  if (KeyAscii <= 32 || KeyAscii == 127 || KeyAscii > 255) return false;
  // The five codes Windows-1252 leaves undefined type nothing.
  return KeyAscii != 0x81 && KeyAscii != 0x8D && KeyAscii != 0x8F && KeyAscii != 0x90 && KeyAscii != 0x9D;
}

}  // namespace zqv::core
