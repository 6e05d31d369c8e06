#pragma once

// The field tables of the two forms, as data for the engine's tests.

namespace brantwood::testing {

inline constexpr const char* horse_form_block =
    "50,2,29,\"C\",\"UUUUUUUUUUUUUUUUUUUUUUUUUUUUU\",,,0,7,0\n"
    "26,4,2,\"N\",\"##\",1,12,0,7,0\n"
    "43,4,2,\"N\",\"##\",1,12,0,7,0\n"
    "69,4,3,\"N\",\"###\",0,200,0,7,0\n"
    "73,4,3,\"N\",\"###\",0,200,0,7,0\n"
    "24,6,4,\"C\",\"88:8\",,,0,7,1\n"
    "38,6,6,\"C\",\"8:88:8\",,,0,7,2\n"
    "69,6,1,\"C\",\"U\",,,0,7,0\n"
    "27,8,1,\"Y\",\"U\",,,0,7,0\n"
    "71,8,2,\"N\",\"##\",0,99,0,7,0\n"
    "31,10,3,\"N\",\"###\",90,150,0,7,0\n"
    "49,10,3,\"N\",\"###\",90,150,0,7,0\n"
    "55,12,1,\"Y\",\"U\",,,0,7,0\n"
    "74,12,1,\"Y\",\"U\",,,0,7,0\n"
    "23,14,2,\"N\",\"##\",1,30,0,7,0\n"
    "61,14,1,\"Y\",\"U\",,,0,7,0\n"
    "36,16,1,\"C\",\"U\",,,0,7,0\n";

inline constexpr const char* order_form_block =
    "15,11,35,\"C\",\"UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU\",,,0,7,0\n"
    "15,12,35,\"C\",\"UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU\",,,0,7,0\n"
    "15,13,35,\"C\",\"UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU\",,,0,7,0\n"
    "15,14,28,\"C\",\"UUUUUUUUUUUUUUUUUUUUUUUUUUUU\",,,0,7,0\n"
    "58,14,3,\"C\",\"UUU\",,,0,7,0\n"
    "68,14,7,\"C\",\"UUUUUUU\",,,0,7,0\n"
    "45,16,1,\"Y\",\"U\",,,0,7,0\n"
    "70,16,1,\"Y\",\"U\",,,0,7,0\n"
    "30,18,1,\"C\",\"U\",,,0,7,0\n"
    "37,18,19,\"C\",\"###################\",,,0,7,0\n"
    "70,18,5,\"C\",\"99/88\",,,0,7,1\n"
    "20,21,1,\"Y\",\"U\",,,0,7,0\n"
    "20,22,1,\"Y\",\"U\",,,0,7,0\n"
    "20,23,1,\"Y\",\"U\",,,0,7,0\n";

}  // namespace brantwood::testing
