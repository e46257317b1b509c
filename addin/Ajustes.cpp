/*
 * Reads the add-in's text settings from the registry and turns them into numbers. Whole numbers go
 * through TextoADoble and then RedondeaA32, so one set of rules covers blanks, signs, rounding and
 * range. Failures leave as ErrorComplemento exceptions.
 */
#include "addin/Ajustes.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "addin/ErrorComplemento.h"

namespace ostrivale {

std::string ClaveAjustes(const std::string& aplicacion, const std::string& seccion) {
  return "Software\\" + aplicacion + "\\" + seccion;
}

std::string GetSetting(const Registro& registro, const std::string& aplicacion, const std::string& seccion,
                       const std::string& clave, const std::string& porOmision) {
  return registro.LeeTexto(ClaveAjustes(aplicacion, seccion), clave).value_or(porOmision);
}

double TextoADoble(const std::string& texto) {
  std::size_t i = texto.find_first_not_of(" \t");
  std::size_t f = texto.find_last_not_of(" \t");
  if (i == std::string::npos) throw ErrorComplemento::TiposIncompatibles();
  // For " -12.5 " i is 1 and f is 5, which leaves "-12.5"; the sign is then taken off, since
  // from_chars accepts no plus.
  std::string t = texto.substr(i, f - i + 1);
  bool negativo = false;
  if (t[0] == '+' || t[0] == '-') {
    negativo = t[0] == '-';
    t.erase(0, 1);
  }
  // Only digits may open the number: from_chars would also take "inf" and "nan".
  if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '.'))
    throw ErrorComplemento::TiposIncompatibles();
  double v = 0;
  auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // A tiny number is as good as zero; only a huge one overflows.
    if (t.find("e-") != std::string::npos || t.find("E-") != std::string::npos) return 0.0;
    throw ErrorComplemento::Desbordamiento();
  }
  // The parse must reach the end of the text, so "12abc" and "1,5" are refused.
  if (ec != std::errc() || fin != t.data() + t.size()) throw ErrorComplemento::TiposIncompatibles();
  return negativo ? -v : v;
}

std::int32_t RedondeaA32(double valor) {
  // The default rounding mode rounds halves to the even neighbour.
  const double r = std::nearbyint(valor);
  // Written as a negated test so that NaN, which fails both comparisons, is refused too.
  // 2147483647.5 rounds to 2147483648 and overflows.
  if (!(r >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
        r <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
    throw ErrorComplemento::Desbordamiento();
  return static_cast<std::int32_t>(r);
}

std::int32_t Incrementa(std::int32_t& contador) {
  // Tested before the step, because signed overflow is undefined; on failure the counter keeps its
  // value.
  if (contador == std::numeric_limits<std::int32_t>::max()) throw ErrorComplemento::Desbordamiento();
  return ++contador;
}

}  // namespace ostrivale
