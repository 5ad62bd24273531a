// queue 3000
uniform sampler2D _MainTex;
uniform float _FieldReach;  // em from the outline to either end of the field

#include "atmosphere.glsl"

in vec2 v_uv;
in vec4 v_color;
in vec3 v_worldPosition;
flat in float v_widen;

out vec4 fragColor;

void main() {
    float distanceEm = (texture(_MainTex, v_uv).a - 0.5) * 2.0 * _FieldReach + min(v_widen, _FieldReach);
    // How many em one pixel of the screen spans here, so that edges stay one pixel soft at any distance.
    float emPerPixel = max(fwidth(distanceEm), 1e-5);
    float alpha = v_color.a * clamp(distanceEm / emPerPixel + 0.5, 0.0, 1.0);
    if (alpha <= 0.002) discard;
    fragColor = vec4(mix(v_color.rgb, u_fogColor, FogAmount(v_worldPosition)), alpha);
}
