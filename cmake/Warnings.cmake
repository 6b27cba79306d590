# Project-wide compile flags. -ffp-contract=off keeps float results bit-identical across
# machines: a fused multiply-add would round differently from the separate operations.
add_compile_options(-Wall -Wextra -ffp-contract=off)
if(KMT_WERROR)
  add_compile_options(-Werror)
endif()
if(KMT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
