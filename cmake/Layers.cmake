# The stack of folders, lowest first: every level is one top-level folder and every
# top-level folder of product code is one level. A folder may include itself and any
# folder below it, never one above; a lower folder reaches a higher one only through a
# hook that the composition root (entry) fills at start-up. Each level is one static
# library of all the sources below its folder (its sub-folders only group them) that
# links the level below it.
#
# The build (cmake/Subsystem.cmake) and the include check (cmake/CheckLayers.cmake) both
# read this list.
set(VELKARIS_LAYERS
  platform
  foundation
  table
  maps
  3dlib
  resource
  app
  session
  data
  contents
  ui
  world
  actor
  game
  controls
  effect
  skill
  windows
  entry)

# Levels whose classes register themselves from static initialisers (effect allocators
# by effect id, skill actions by id): their libraries are linked whole, so the linker
# keeps objects that nothing names.
set(VELKARIS_WHOLE_ARCHIVE_LAYERS effect skill)

# The rank of each level, lowest 0: VELKARIS_LAYER_RANK_<folder>.
set(_velkaris_rank 0)
foreach(_velkaris_layer ${VELKARIS_LAYERS})
  set(VELKARIS_LAYER_RANK_${_velkaris_layer} ${_velkaris_rank})
  math(EXPR _velkaris_rank "${_velkaris_rank} + 1")
endforeach()

# velkaris_layer_of(path out): the level (its top-level folder) that a path relative to
# the source root belongs to; empty when none.
function(velkaris_layer_of path out)
  string(REGEX MATCH "^[^/]+/" top "${path}")
  string(REGEX REPLACE "/$" "" top "${top}")
  if(top AND DEFINED VELKARIS_LAYER_RANK_${top})
    set(${out} "${top}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
