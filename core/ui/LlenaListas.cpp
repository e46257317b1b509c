/*
 * Turns the rows of a query on the open database into items of a list box or combo box, and
 * selects or removes items by comparing their text. ControlLista sends each call to whichever of
 * its two pointers was set; it is passed by value, yet its copies act on the same control, which
 * it does not own. Each filler holds a local Consulta, so the recordset is closed on every way
 * out, exceptions included.
 */
#include "core/ui/LlenaListas.h"

#include <limits>

#include "core/Busquedas.h"
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"

namespace zqv::core {

// ---------------------------------------------------------------------------------------------
// ControlLista

void ControlLista::AddItem(const QString& texto) { lista_ ? lista_->AddItem(texto) : combo_->AddItem(texto); }
void ControlLista::RemoveItem(int indice) {
  lista_ ? lista_->RemoveItem(indice) : combo_->RemoveItem(indice);
}
void ControlLista::Clear() { lista_ ? lista_->Clear() : combo_->Clear(); }
int ControlLista::ListCount() const { return lista_ ? lista_->ListCount() : combo_->ListCount(); }
QString ControlLista::List(int indice) const { return lista_ ? lista_->List(indice) : combo_->List(indice); }
int ControlLista::ListIndex() const { return lista_ ? lista_->ListIndex() : combo_->ListIndex(); }
void ControlLista::SetListIndex(int indice) {
  lista_ ? lista_->SetListIndex(indice) : combo_->SetListIndex(indice);
}
int ControlLista::NewIndex() const { return lista_ ? lista_->NewIndex() : combo_->NewIndex(); }
void ControlLista::SetItemData(int indice, long dato) {
  lista_ ? lista_->SetItemData(indice, dato) : combo_->SetItemData(indice, dato);
}

// ---------------------------------------------------------------------------------------------

namespace {

// The query read to the end, closed whatever happens to the caller's walk.
class Consulta {
 public:
  // A query that fails to open throws from here, before the caller has touched its list.
  Consulta(const QString& sql, const QVariantList& valores)
      : rs_(G().gdbBase.OpenRecordset(sql, valores, db::dbOpenSnapshot)) {}
  ~Consulta() {
    // This may run while another error unwinds the stack, where an exception leaving the
    // destructor would end the program.
    try {
      rs_.Close();
    } catch (...) {
    }
  }
  Consulta(const Consulta&) = delete;
  Consulta& operator=(const Consulta&) = delete;

  db::Recordset& rs() { return rs_; }
  QString Texto(int campo) const { return Texto_Campo(rs_.Fields(campo).Value()); }

 private:
  db::Recordset rs_;
};

}  // namespace

void Llena_Lista_Campo(ControlLista lista, const QString& sql, int campo, const QVariantList& valores) {
  Consulta q(sql, valores);
  // Read once, so one fill never mixes the two modes.
  const bool modoListado = G().gsSeleccion[1] == QLatin1String("1");
  for (auto& rs = q.rs(); !rs.Eof(); rs.MoveNext()) {
    if (!modoListado) {
      lista.AddItem(q.Texto(campo));
      continue;
    }
    // Listing mode ignores `campo` and reads columns 0 and 1, so the query must return at least
    // two. The `continue` still advances, as MoveNext is in the loop header.
    if (Excluido_Por_Anio(rs.Fields(1).Value(), G().gnAnioReporte, G().gnAnioCambioCatalogo)) continue;
    lista.AddItem(q.Texto(0));
  }
}

void Llena_Combo_Clave_Descripcion(ControlLista lista, const QString& sql, int campoClave,
                                   int campoDescripcion, const QVariantList& valores) {
  Consulta q(sql, valores);
  // Cleared only once the query is open: if opening fails, the old items remain.
  lista.Clear();
  for (auto& rs = q.rs(); !rs.Eof(); rs.MoveNext())
    lista.AddItem(q.Texto(campoClave) + kSeparadorCampos + q.Texto(campoDescripcion));
}

void Llena_Combo_ItemData(ControlLista lista, const QString& sql, int campoTexto, int campoDato,
                          const QVariantList& valores) {
  Consulta q(sql, valores);
  for (auto& rs = q.rs(); !rs.Eof(); rs.MoveNext()) {
    lista.AddItem(q.Texto(campoTexto));
    const QVariant dato = rs.Fields(campoDato).Value();
    // Tested before the conversion, so that Null gives its own error and not a number or a type
    // mismatch.
    if (dato.isNull()) throw ErrorSistema(94, QStringLiteral("Uso no válido de Null"));
    bool ok = false;
    const double n = dato.toDouble(&ok);
    if (!ok) throw ErrorSistema::TiposNoCoinciden();
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // The range is checked after rounding, so 2147483647.4 passes and 2147483647.5 overflows.
    const double redondeado = std::nearbyint(n);
    if (redondeado < std::numeric_limits<qint32>::min() || redondeado > std::numeric_limits<qint32>::max())
      throw ErrorSistema::Desbordamiento();
    // NewIndex must still refer to the item added above, so nothing may be inserted in between.
    lista.SetItemData(lista.NewIndex(), long(redondeado));
  }
}

// Appends without clearing: a second call on the same list repeats the items.
void Llena_Combo_Tres_Campos(ControlLista lista, const QString& sql, int campo1, int campo2, int campo3,
                             const QVariantList& valores) {
  Consulta q(sql, valores);
  for (auto& rs = q.rs(); !rs.Eof(); rs.MoveNext())
    lista.AddItem(q.Texto(campo1) + kSeparadorCampos + q.Texto(campo2) + kSeparadorCampos + q.Texto(campo3));
}

void Selecciona_Elemento_Lista(ControlLista lista, const QString& valor, bool porClave) {
  const int n = lista.ListCount();
  for (int i = 0; i < n; ++i) {
    const QString item = lista.List(i);
    const int blanco = item.indexOf(QLatin1Char(' '));
    // For "12     Norte" the first blank is at 2, so "12 " is cut and trimmed to "12". An item
    // without blanks is compared whole.
    const QString comparado = (porClave && blanco >= 0) ? Recorta_Blancos(item.left(blanco + 1)) : item;
    if (comparado == valor) {
      lista.SetListIndex(i);
      return;
    }
  }
}

void Quita_Elementos_De_Lista(ControlLista lista, const QString& valores, bool porClave) {
  constexpr int kMaximoValores = 100;
  QStringList buscados;
  if (!valores.isEmpty()) {
    const QStringList partes = valores.split(QLatin1Char(','));
    // Values past the limit are ignored without an error.
    for (int i = 0; i < partes.size() && i < kMaximoValores; ++i) buscados << Recorta_Blancos(partes[i]);
  }
  for (const QString& valor : buscados) {
    // An empty part, as in "3,,7", removes nothing.
    if (valor.isEmpty()) continue;
    for (int i = 0; i < lista.ListCount(); ++i) {
      const QString item = lista.List(i);
      const int blanco = item.indexOf(QLatin1Char(' '));
      QString comparado;
      // "12     Norte" gives "12" by key, otherwise "Norte"; an item without blanks is compared
      // whole either way.
      if (blanco < 0)
        comparado = Recorta_Blancos(item);
      else
        comparado = Recorta_Blancos(porClave ? item.left(blanco) : item.mid(blanco + 1));
      if (comparado == valor) {
        lista.RemoveItem(i);
        // One removal per value, so "7,7" can remove two items with code 7.
        break;
      }
    }
  }
}

}  // namespace zqv::core
