#pragma once
// The cell texts that the pop-ups of the accidental releases table write and read back: the
// event key, the event causes and the management methods. Each is a list of elements joined by
// "," without blanks, an element being a code or a code, ":" and a free text.
#include <QString>
#include <QStringList>
#include <vector>

namespace zqv::sec5 {

struct ElementoCelda {
  QString codigo;
  QString texto;
};
// The elements of a handed-over cell: cut at each ",", each trimmed and cut at its first ":".
std::vector<ElementoCelda> Elementos_Celda(const QString& celda);

// The event key: the code; for the other event "OE" its text after ":", or a single blank while
// the text is empty.
inline const QString kEventoOtro = QStringLiteral("OE");
QString Texto_Clave_Evento(const QString& codigo, const QString& texto);

// The event causes from the whole list in list order: an ordinary chosen code stands for itself,
// the other human ("OH") and natural ("ON") causes only with their text.
inline const QString kCausaHumana = QStringLiteral("OH");
inline const QString kCausaNatural = QStringLiteral("ON");
struct CausaLista {
  QString codigo;
  bool elegida;
};
QString Texto_Causas(const std::vector<CausaLista>& lista, const QString& textoHumana,
                     const QString& textoNatural);

// The management methods. The keys that take a free text in place of the method's name.
bool Es_Metodo_Otro(const QString& clave);
constexpr int kLargoMetodos = 149;
struct MetodoElegido {
  QString clave;
  QString texto;  // the free text; empty when none was typed
};
// The entry of one chosen method: the key; for a key that takes a text, the key, ":" and the text,
// and no entry at all while the text is empty.
QString Entrada_Metodo(const MetodoElegido& m);
struct ComposicionMetodos {
  QString texto;
  bool actualAceptado;  // false: the current row's entry would pass the limit and was dropped
};
// The chosen rows other than the current one in grid order, then the current row's entry last,
// accepted only while the whole stays within 149 characters.
ComposicionMetodos Compone_Metodos(const std::vector<MetodoElegido>& otros, const MetodoElegido* actual);

}  // namespace zqv::sec5
