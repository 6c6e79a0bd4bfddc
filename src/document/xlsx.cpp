#include "document/xlsx.hpp"

namespace olmera {

std::string foaie_calcul_xlsx(const Oferta&, const Produs&, std::string_view) {
    return {};
}

}  // namespace olmera
