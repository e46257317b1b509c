#include "core/ui/EditorNumero.h"

#include <algorithm>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"

namespace zqv::core {

namespace {

bool Es_Letra(QChar c) { return c.isLetter(); }

// A save stopped by a typed text its rule does not take: the text and why.
void Avisa_No_Se_Guarda(const QString& texto, const QString& rechazo, const QString& titulo) {
  ui::MsgBox(QStringLiteral("No se puede guardar \"%1\".").arg(texto) + QStringLiteral("\r\n") + rechazo,
             ui::vbExclamation, titulo);
}

}  // namespace

QString Texto_Con_Tecla(const ui::TextBox& caja, int KeyAscii) {
  QString texto = caja.Text();
  texto.replace(caja.SelStart(), caja.SelLength(), ui::CaracterAnsi(KeyAscii));
  return texto;
}

namespace {

QString Rechazo_Numero_De_Regla(const QString& texto, const ReglaNumero& regla, bool parcial);

}  // namespace

QString Rechazo_Numero(const QString& texto, const ReglaNumero& regla, bool parcial) {
  QString rechazo = Rechazo_Numero_De_Regla(texto, regla, parcial);
  if (regla.nombre.isEmpty() || rechazo.isEmpty()) return rechazo;
  QString minuscula = regla.nombre;
  minuscula[0] = minuscula[0].toLower();
  return rechazo.replace(QStringLiteral("La cantidad"), regla.nombre)
      .replace(QStringLiteral("la cantidad"), minuscula);
}

namespace {

QString Rechazo_Numero_De_Regla(const QString& texto, const ReglaNumero& regla, bool parcial) {
  const QString t = texto.trimmed();
  const QString mayusculas = t.toUpper();
  for (const QString& codigo : regla.codigos)
    if (mayusculas == codigo || (parcial && !mayusculas.isEmpty() && codigo.startsWith(mayusculas)))
      return {};
  QString rechazo;
  double valor = 0;
  if (parcial) {
    rechazo = Rechazo_Numero_Parcial(t, regla.admiteSigno);
    const NumeroLeido n = Lee_Numero(t, regla.admiteSigno);
    if (n.Es_Valido()) valor = n.valor;
  } else {
    const NumeroLeido n = Lee_Numero(t, regla.admiteSigno);
    rechazo = n.mensaje;
    valor = n.valor;
  }
  if (rechazo.isEmpty() && regla.entero && t.contains(u'.'))
    rechazo = QStringLiteral("Escriba un número entero, sin decimales.");
  if (!rechazo.isEmpty()) {
    if (!regla.codigos.isEmpty() && std::any_of(t.begin(), t.end(), Es_Letra))
      return QStringLiteral("Escriba un número o %1.").arg(regla.codigos.join(QStringLiteral(" o ")));
    return rechazo;
  }
  if (regla.distintoDeCero && !parcial && !t.isEmpty() && valor == 0)
    return QStringLiteral("La cantidad debe ser distinta de cero.");
  if (valor > regla.maximo)
    return QStringLiteral("El valor no puede ser mayor que %1.").arg(Texto_Numero(regla.maximo));
  if (!parcial && !t.isEmpty() && valor < regla.minimo)
    return QStringLiteral("El valor no puede ser menor que %1.").arg(Texto_Numero(regla.minimo));
  return {};
}

}  // namespace

bool Filtra_Tecla_Numero(ui::TextBox& caja, int& KeyAscii, const ReglaNumero& regla) {
  // Marks the box as one that holds a number, for whoever walks the windows' boxes.
  caja.setProperty(kPropiedadNumero, true);
  if (KeyAscii < 32 || KeyAscii == 127) return true;
  // A number is bounded by its own rules (its significant digits): a box's length would cut it
  // into another number.
  if (caja.MaxLength() > 0 && caja.Text().size() - caja.SelLength() >= caja.MaxLength()) caja.SetMaxLength(0);
  QString rechazo = Rechazo_Numero(Texto_Con_Tecla(caja, KeyAscii), regla, true);
  if (rechazo.isEmpty()) return true;
  // Typed on a text refused already, the key is told again (no key goes in, or is dropped, without
  // a word), with its own reason where it is one no number holds: after "1.2.3" an "a" is told to
  // be no figure, not that the text has a second point.
  if (!Rechazo_Numero(caja.Text(), regla, true).isEmpty()) {
    const QString propio = Rechazo_Numero(QString(ui::CaracterAnsi(KeyAscii)), regla, true);
    if (!propio.isEmpty()) rechazo = propio;
  }
  ui::MsgBox(rechazo, ui::vbExclamation, kTituloCantidad);
  // A letter is no part of any number: refused, it never goes in, and no cell keeps it however
  // the box is left. A figure, point, comma or sign out of place stays with what was typed before
  // it: dropped, it would leave another number ("-3" as 3, "35000" as 3500); what the box then
  // holds is refused wherever it is left.
  if (ui::CaracterAnsi(KeyAscii).isLetter()) KeyAscii = 0;
  return false;
}

void Ata_Caja_Numero(ui::TextBox& caja, const ReglaNumero& regla) {
  QObject::connect(&caja, &ui::TextBox::KeyPress, &caja, [&caja, regla](int& KeyAscii) {
    Filtra_Tecla_Numero(caja, KeyAscii, regla);
  });
  QObject::connect(&caja, &ui::TextBox::LostFocus, &caja, [&caja, regla] {
    const QString texto = caja.Text().trimmed();
    if (texto.isEmpty()) return;
    const QString rechazo = Rechazo_Numero(texto, regla, false);
    if (!rechazo.isEmpty()) {
      ui::MsgBox(QStringLiteral("\"%1\": %2").arg(texto, rechazo), ui::vbExclamation, kTituloCantidad);
      return;
    }
    const QString limpio = Lee_Numero(texto, regla.admiteSigno).texto;
    if (!limpio.isEmpty() && limpio != caja.Text()) caja.SetText(limpio);
  });
}

bool Revisa_Caja_Numero(ui::TextBox& caja, const ReglaNumero& regla, const QString& titulo) {
  const QString texto = caja.Text().trimmed();
  if (texto.isEmpty()) return true;
  const QString rechazo = Rechazo_Numero(texto, regla, false);
  if (rechazo.isEmpty()) return true;
  Avisa_No_Se_Guarda(texto, rechazo, titulo);
  caja.setEnabled(true);
  caja.SetFocus();
  caja.selectAll();
  return false;
}

bool Filtra_Tecla_Marca(int& KeyAscii, QChar marca) {
  if (KeyAscii < 32 || KeyAscii == 127) return true;
  if (ui::CaracterAnsi(KeyAscii).toUpper() == marca.toUpper()) return true;
  KeyAscii = 0;
  ui::MsgBox(QStringLiteral("Marque con %1.").arg(marca.toUpper()), ui::vbExclamation,
             QStringLiteral("Verifique su información"));
  return false;
}

bool Confirma_Numero(ui::TextBox& caja, const ReglaNumero& regla) {
  const QString rechazo = Rechazo_Numero(caja.Text(), regla, false);
  if (!caja.Text().trimmed().isEmpty() && !rechazo.isEmpty()) {
    ui::MsgBox(rechazo, ui::vbExclamation, kTituloCantidad);
    caja.SetFocus();
    caja.selectAll();
    return false;
  }
  const QString mayusculas = caja.Text().trimmed().toUpper();
  QString limpio =
      regla.codigos.contains(mayusculas) ? mayusculas : Lee_Numero(caja.Text(), regla.admiteSigno).texto;
  if (!limpio.isEmpty() && caja.Text().trimmed() != limpio) caja.SetText(limpio);
  return true;
}

bool Revisa_Numeros_Grid(ui::FlexGrid& grid, int primeraFila, const std::vector<int>& columnas,
                         const QString& titulo, const ReglaNumero& regla) {
  for (int fila = primeraFila; fila < grid.Rows(); ++fila)
    for (int columna : columnas) {
      const QString texto = grid.TextMatrix(fila, columna).trimmed();
      if (texto.isEmpty()) continue;
      const QString rechazo = Rechazo_Numero(texto, regla, false);
      if (rechazo.isEmpty()) continue;
      grid.SetRow(fila);
      grid.SetCol(columna);
      Avisa_No_Se_Guarda(texto, rechazo, titulo);
      return false;
    }
  return true;
}

}  // namespace zqv::core
