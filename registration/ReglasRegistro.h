#pragma once
// The rules of registration pages 2 and 3 and of the contact lists that need no window and no
// database: e-mail and telephone entries, the same-address test, the state and municipality of an NRA,
// the coordinate range of a state and the criteria on staff, hours and start year.
#include <QString>
#include <functional>
#include <optional>

namespace zqv::registro {

// The address itself when it is acceptable, else the message of the first rule it breaks.
QString EmailValide(const QString& sMailVal);

// A telephone or fax entry of the contact dialog: "06, Area: 33, Tel.: 12345678, Ext.: 4".
struct EntradaTelefono {
  QString tipo;  // two-digit code
  QString area;  // each part empty when the entry has none
  QString numero;
  QString extension;
};
QString Texto_Entrada_Telefono(const EntradaTelefono& e);
EntradaTelefono Lee_Entrada_Telefono(const QString& texto);

// An e-mail entry: code, five blanks, description, five blanks, address.
struct EntradaCorreo {
  QString tipo;
  QString direccion;
};
QString Texto_Entrada_Correo(const QString& tipo, const QString& descripcion, const QString& direccion);
EntradaCorreo Lee_Entrada_Correo(const QString& texto);

// What page 2's telephone, fax and e-mail boxes show while the contact dialog's list holds
// entries for them.
inline const QString kMarcaCapturado = QStringLiteral("Capturado");

// The state (two digits) and the municipality (its five-digit code, the state's digits first)
// that an NRA carries.
struct UbicacionNRA {
  QString estado;
  QString municipio;
};
// A number of 13 characters carries them from its 4th character. One of 12 characters does so
// from its 6th when the authority issued it (name, activity class, state, municipality,
// sequence) and from its 4th when the program made it provisionally (RFC, state, municipality,
// sequence); it is read as provisional when its characters 4 to 8 are digits that `esMunicipio`
// (state, municipality) accepts. Both parts are empty for any other length.
UbicacionNRA Ubicacion_NRA(const QString& nra,
                           const std::function<bool(const QString&, const QString&)>& esMunicipio);

// Two addresses are the same when street, exterior number, postal code and interior number
// agree once dots, commas, letter case and surrounding blanks are set aside.
struct DomicilioComparable {
  QString calle, exterior, cp, interior;
};
bool Mismo_Domicilio(const DomicilioComparable& a, const DomicilioComparable& b);

// Degrees and minutes joined as one number: 19 and 5 give 1905, 102 and 30 give 10230. Each is
// read as typed (ErrorSistema 13 when it is not a number).
long Clave_Coordenada(const QString& grados, const QString& minutos);

// A state's box in the same notation, bounds included.
struct RangoEstatal {
  long latitudMin = 0, latitudMax = 0, longitudMin = 0, longitudMax = 0;
};
enum class ResultadoRango { Dentro, Fuera, SinRango };
// The coordinate test for the establishment's activity class: the state's box for most classes
// (SinRango when no box is known); the classes that may lie offshore are held only to the
// limits of the four states that have them.
ResultadoRango Coordenadas_En_Rango(long latitud, long longitud, const QString& actividad,
                                    const QString& entidad, const std::optional<RangoEstatal>& rango);

// A box's value taken to the nearest whole number, halves to the even neighbour; an empty box is
// 0. A text that is not a number raises ErrorSistema 13: the page's checks refuse it first.
long Redondea_Caja(const QString& texto);

// The outcomes of the criteria that page 3 records: true when passed.
bool Criterio12(const QString& anioReporte, const QString& anioInicio);
bool Criterio15(const QString& empleados, const QString& obreros);
bool Criterio16(const QString& lunesViernes, const QString& sabado, const QString& domingo,
                const QString& semanas);

// Whether day, month and year (digits only) name a real calendar day.
bool Fecha_Valida(const QString& dia, const QString& mes, const QString& anio);

}  // namespace zqv::registro
